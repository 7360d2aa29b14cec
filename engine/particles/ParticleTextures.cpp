#include "engine/particles/ParticleTextures.h"

#include <SDL.h>
#include <SDL_image.h>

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
    } else if (SDL_Surface* s = IMG_Load(file->c_str())) {
        e.texture = SDL_CreateTextureFromSurface(renderer, s);
        if (s->w > 0) e.aspect = static_cast<float>(s->h) / static_cast<float>(s->w);
        SDL_FreeSurface(s);
        if (!e.texture) Log::Warning("Particles: no texture for \"" + image + "\": " + SDL_GetError());
    } else {
        Log::Warning("Particles: cannot load \"" + *file + "\": " + IMG_GetError());
    }
    return entries_.emplace(image, e).first->second;
}

}  // namespace engine
