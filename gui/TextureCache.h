#pragma once
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/SoftwareTarget.h"
#include "gui/GuiTypes.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace gui {

struct TextureInfo {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    int64_t lastUsed = 0;
};

// Textures of images and rendered text runs on the root's renderer. Images
// are loaded once per raster size; text runs are kept while they are drawn and
// dropped some seconds after their last use.
class TextureCache {
public:
    static TextureCache& inst();
    void SetRenderer(SDL_Renderer* r);
    SDL_Renderer* renderer() const { return renderer_; }

    // An image file (PNG or SVG, absolute path). SVG is rasterised at w x h
    // pixels when both are above 0; gray gives a greyscale copy. Null on failure (logged once).
    const TextureInfo* Image(const std::string& file, int w, int h, bool gray);
    // The natural size of an image file; (0, 0) when it cannot be read.
    Vec2 NaturalSize(const std::string& file);

    const TextureInfo* Find(const std::string& key);
    // Takes the surface (frees it) and keeps its texture under key.
    const TextureInfo* Put(const std::string& key, SDL_Surface* surface);

    // A rectangle of tex (texture pixels) where every pixel is opaque, when
    // tex is one of this cache's textures; null otherwise, w or h 0 for none.
    struct Area { int x = 0, y = 0, w = 0, h = 0; };
    const Area* OpaqueArea(SDL_Texture* tex) const;
    // The region s of one of this cache's textures stretched (linear) to
    // w x h, once the same stretch is asked for again: the software renderer
    // would otherwise stretch it anew every frame (`now`: at the first ask).
    // Null: stretch it yourself.
    SDL_Texture* Stretched(SDL_Texture* src, const SDL_Rect& s, int w, int h, bool now = false);

    // A picture drawn once by `draw` into a cleared w x h texture (the render
    // target while it runs) and kept while it is asked for frame after frame:
    // null the first time, and when a size changes every frame (a tween).
    SDL_Texture* Kept(const std::string& key, int w, int h, const std::function<void()>& draw);
    // Off: Kept keeps nothing (tests compare with the geometry drawn each time).
    bool keepPictures = true;

    void BeginFrame();
    // Drops text textures unused for a while.
    void Trim();
    void Clear();
    size_t size() const { return entries_.size(); }
    int64_t frame() const { return frame_; }
    // Surfaces are made from files this many times (tests watch caching).
    int loads() const { return loads_; }
    // The pixels of one of this cache's ARGB8888 textures where the renderer
    // is drawn into directly (the headless software surface), so that exact
    // loops of our own can copy it: read in place, the cache having made it
    // streaming there; null elsewhere.
    const engine::TexturePixels* Pixels(SDL_Texture* tex);
    // Counts the textures let go: while it stays the same, a texture pointer
    // seen before still means the same picture.
    uint64_t generation() const { return generation_; }

private:
    struct StretchKey {
        SDL_Texture* src;
        int x, y, w, h, dw, dh;
        auto operator<=>(const StretchKey&) const = default;
    };
    struct StretchEntry {
        SDL_Texture* tex = nullptr;  // null until asked for twice
        int64_t lastUsed = 0;
    };
    SDL_Surface* LoadSurface(const std::string& file, int w, int h);
    void Destroy(SDL_Texture* t);
    void DropStretched(bool all);
    struct KeptEntry {
        SDL_Texture* tex = nullptr;
        int64_t lastUsed = 0;
        int64_t pixels = 0;
    };
    std::unordered_map<std::string, KeptEntry> kept_;
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, TextureInfo> entries_;
    std::map<StretchKey, StretchEntry> stretched_;
    std::map<SDL_Texture*, Area> opaque_;
    // Where the pixels of streaming textures are (px null: none to be had).
    std::unordered_map<SDL_Texture*, engine::TexturePixels> pixels_;
    void Free(SDL_Texture* t);
    // On the headless surface: a streaming ARGB8888 texture of these pixels,
    // which our loops read in place (null elsewhere, or on failure).
    SDL_Texture* Streaming(const void* pixels, int pitch, int w, int h);
    // A plain copy of src (its rectangle s, or all of it) onto the w x h
    // target `into`, read back; the texture's own modes are kept.
    bool PlainCopy(SDL_Texture* src, const SDL_Rect* s, SDL_Texture* into, int w, int h, std::vector<uint32_t>& pixels);
    int64_t stretchedPixels_ = 0;
    std::map<std::string, Vec2> natural_;
    std::map<std::string, bool> failed_;
    int64_t frame_ = 0;
    int loads_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace gui
