#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/particles/SoftTriangles.h"


namespace engine {

// Particle pictures by resource path, loaded on first use with SDL_image onto
// the renderer that draws them. A picture that fails to load is logged once
// and stays null (the particles are then drawn as plain coloured quads).
class ParticleTextures {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        float aspect = 1;  // height / width
        // The texture's own pixels (ARGB8888), for drawing it without SDL.
        std::vector<uint32_t> pixels;
        TexturePixels view() const { return {pixels.empty() ? nullptr : pixels.data(), w, h}; }
        int w = 0, h = 0;
    };

    ParticleTextures() = default;
    ~ParticleTextures();
    ParticleTextures(const ParticleTextures&) = delete;
    ParticleTextures& operator=(const ParticleTextures&) = delete;

    const Entry& Get(SDL_Renderer* renderer, const std::string& image);
    // Destroys every texture (before its renderer goes).
    void Release();

private:
    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
