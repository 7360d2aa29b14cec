#pragma once
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/particles/EffectDef.h"
#include "engine/particles/SoftTriangles.h"

namespace engine {

class ParticleTextures;

// Gathers triangles that share a picture and a blend mode and hands each run
// to SDL_RenderGeometry in one call (or, on the headless software surface,
// to our own exact rasteriser). The vectors are kept between frames so a
// steady effect allocates nothing.
class ParticleBatch {
public:
    void Begin(SDL_Renderer* renderer, ParticleTextures* textures);
    // Makes the picture and blend current (flushing a different run); returns
    // the picture's height / width.
    float Use(const std::string& image, ParticleBlend blend);
    int Vertex(float x, float y, const Rgba& c, float u, float v);
    void Triangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    // A quad centred at (cx, cy) with half axes (ux, uy) along the picture's
    // width and (vx, vy) towards its top.
    void Quad(float cx, float cy, float ux, float uy, float vx, float vy, const Rgba& c);
    void Flush();
    // Submitted geometry calls since Begin (for the benchmark).
    int drawCalls() const { return drawCalls_; }

private:
    SDL_Renderer* renderer_ = nullptr;
    ParticleTextures* textures_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    TexturePixels pixels_;
    ParticleBlend blend_ = ParticleBlend::Normal;
    bool hasRun_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace engine
