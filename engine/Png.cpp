/*
 * Turns SDL surfaces into PNG bytes in memory and writes them to files. SaveRenderer copies the
 * render target into a surface and passes it to Save, which encodes through Encode and stores the
 * result with WriteFile.
 */
#include "engine/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

std::optional<std::string> Png::Encode(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    std::string out;
    // Grow a memory buffer through an SDL_RWops writer.
    size_t cap = static_cast<size_t>(surface->w) * surface->h * 4 + 1024;
    // The memory writer cannot grow, so the buffer starts at four bytes per pixel plus 1024: a 100
    // by 50 surface gets 21024 bytes.
    std::string buf(cap, '\0');
    SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
    if (!rw) return std::nullopt;
    // The last argument 0 leaves the writer open, so its position can still be read as the PNG's
    // length.
    int rc = IMG_SavePNG_RW(surface, rw, 0);
    Sint64 written = SDL_RWtell(rw);
    SDL_RWclose(rw);
    if (rc != 0 || written <= 0) {
        Log::Error(std::string("PNG: cannot encode: ") + IMG_GetError());
        return std::nullopt;
    }
    buf.resize(static_cast<size_t>(written));
    return buf;
}

bool Png::Save(SDL_Surface* surface, const std::string& file) {
    auto bytes = Encode(surface);
    if (!bytes) return false;
    if (!WriteFile(file, *bytes)) {
        Log::Error("PNG: cannot write " + file);
        return false;
    }
    return true;
}

bool Png::SaveRenderer(SDL_Renderer* renderer, const std::string& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    // Save runs only if the pixels were read, and both outcomes reach the free below.
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch) == 0 &&
              Save(s, file);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
