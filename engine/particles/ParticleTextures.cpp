/*
 * Loads a particle image the first time it is asked for and answers later requests from a cache
 * keyed by path. Each entry pairs the SDL texture with a copy of its pixels in memory. The cache
 * serves one renderer at a time, so a reference from Get lasts only until Release or a Get with a
 * different renderer.
 */
#include "engine/particles/ParticleTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

ParticleTextures::~ParticleTextures() { Release(); }

void ParticleTextures::Release() {
    for (auto& [path, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
    renderer_ = nullptr;
}

const ParticleTextures::Entry& ParticleTextures::Get(SDL_Renderer* renderer, const std::string& image) {
    if (renderer != renderer_) {
        // Textures belong to one renderer; a new one starts a new cache.
        Release();
        renderer_ = renderer;
    }
    auto it = entries_.find(image);
    if (it != entries_.end()) return it->second;
    Entry e;
    auto file = Resources::Find(image);
    if (!file) {
        Log::Warning("Particles: image \"" + image + "\" not found; drawn untextured");
    } else if (SDL_Surface* loaded = IMG_Load(file->c_str())) {
        // The texture is made from the same ARGB8888 pixels we keep, so both
        // ways of drawing it read the same texels.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (s) {
            e.texture = SDL_CreateTextureFromSurface(renderer, s);
            if (s->w > 0) e.aspect = static_cast<float>(s->h) / static_cast<float>(s->w);
            // Pixels are kept only beside a texture; if the lock fails, w and h stay 0 and view()
            // gives a null pointer.
            if (e.texture && s->w > 0 && s->h > 0 && SDL_LockSurface(s) == 0) {
                e.w = s->w;
                e.h = s->h;
                e.pixels.resize(static_cast<size_t>(s->w) * s->h);
                for (int y = 0; y < s->h; ++y) {
                    // Rows are found by pitch, which counts bytes and may include padding; the
                    // copy packs them to exactly w pixels.
                    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
                    std::copy(row, row + s->w, e.pixels.begin() + static_cast<ptrdiff_t>(y) * s->w);
                }
                SDL_UnlockSurface(s);
            }
            SDL_FreeSurface(s);
        }
        if (!e.texture) Log::Warning("Particles: no texture for \"" + image + "\": " + SDL_GetError());
    } else {
        Log::Warning("Particles: cannot load \"" + *file + "\": " + IMG_GetError());
    }
    // Failures are stored too, so a bad path is not searched for again until the cache is emptied.
    return entries_.emplace(image, e).first->second;
}

}  // namespace engine
