#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "gui/GuiTypes.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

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

    void BeginFrame() { ++frame_; }
    // Drops text textures unused for a while.
    void Trim();
    void Clear();
    size_t size() const { return entries_.size(); }
    int64_t frame() const { return frame_; }
    // Surfaces are made from files this many times (tests watch caching).
    int loads() const { return loads_; }

private:
    SDL_Surface* LoadSurface(const std::string& file, int w, int h);
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, TextureInfo> entries_;
    std::map<std::string, Vec2> natural_;
    std::map<std::string, bool> failed_;
    int64_t frame_ = 0;
    int loads_ = 0;
};

}  // namespace gui
