/*
 * Collects vertices and indices for one picture and blend mode at a time and submits them as a
 * single run. Begin resets the state, Use selects the run, Vertex, Triangle and Quad add to it,
 * and Flush draws it. The caller must Flush after the last shape, since Begin discards whatever is
 * still queued.
 */
#include "engine/particles/ParticleBatch.h"

#include <algorithm>

#include "engine/particles/ParticleTextures.h"

namespace engine {

namespace {
// Rounds to nearest after clamping: 0.5 becomes 127.5 + 0.5 = 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

void ParticleBatch::Begin(SDL_Renderer* renderer, ParticleTextures* textures) {
    renderer_ = renderer;
    textures_ = textures;
    texture_ = nullptr;
    hasRun_ = false;
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
}

float ParticleBatch::Use(const std::string& image, ParticleBlend blend) {
    SDL_Texture* tex = nullptr;
    TexturePixels pixels;
    float aspect = 1;
    if (textures_ && renderer_) {
        const auto& e = textures_->Get(renderer_, image);
        tex = e.texture;
        pixels = e.view();
        aspect = e.aspect;
    }
    // Flush reads texture_, pixels_ and blend_, so the old run has to go out before they change.
    if (!hasRun_ || tex != texture_ || blend != blend_) {
        Flush();
        texture_ = tex;
        pixels_ = pixels;
        blend_ = blend;
        hasRun_ = true;
    }
    return aspect;
}

// The returned index holds only until the next Flush, which restarts numbering at 0.
int ParticleBatch::Vertex(float x, float y, const Rgba& c, float u, float v) {
    SDL_Vertex vx;
    vx.position = {x, y};
    vx.color = {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    vx.tex_coord = {u, v};
    vertices_.push_back(vx);
    return static_cast<int>(vertices_.size()) - 1;
}

// With centre (10, 10), u = (2, 0) and v = (0, -3), the top left is (8, 7) and the bottom right
// (12, 13).
void ParticleBatch::Quad(float cx, float cy, float ux, float uy, float vx, float vy, const Rgba& c) {
    int tl = Vertex(cx - ux + vx, cy - uy + vy, c, 0, 0);
    int tr = Vertex(cx + ux + vx, cy + uy + vy, c, 1, 0);
    int br = Vertex(cx + ux - vx, cy + uy - vy, c, 1, 1);
    int bl = Vertex(cx - ux - vx, cy - uy - vy, c, 0, 1);
    Triangle(tl, tr, br);
    Triangle(tl, br, bl);
}

void ParticleBatch::Flush() {
    if (renderer_ && !indices_.empty()) {
        SDL_BlendMode mode = blend_ == ParticleBlend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        int nv = static_cast<int>(vertices_.size()), ni = static_cast<int>(indices_.size());
        SoftwareTarget target;
        bool drawn = texture_ && pixels_.px && BeginDirectDrawing(renderer_, target) &&
                     DrawSoftTriangles(target, pixels_, mode, vertices_.data(), nv, indices_.data(), ni);
        if (!drawn) {
            // SDL takes the blend mode from the texture, or from the renderer's draw state when
            // there is none.
            if (texture_) SDL_SetTextureBlendMode(texture_, mode);
            else SDL_SetRenderDrawBlendMode(renderer_, mode);
            SDL_RenderGeometry(renderer_, texture_, vertices_.data(), nv, indices_.data(), ni);
        }
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
