#pragma once
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Particle pictures by resource path, loaded on first use with SDL_image onto
// the renderer that draws them. A picture that fails to load is logged once
// and stays null (the particles are then drawn as plain coloured quads).
class ParticleTextures {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        float aspect = 1;  // height / width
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
