/*
 * Turns image files and ready-made surfaces into SDL textures stored under string keys, and keeps
 * scaled copies and pictures drawn by a callback so they need not be made again each frame. Image
 * looks a key up with Find, and on a miss decodes with LoadSurface and stores through Put.
 * Stretched and Pixels accept only textures listed in opaque_, which serves as the list of live
 * textures as well as the record of their opaque areas. BeginFrame advances the frame count
 * against which each last use is measured, and Stretched and Kept draw on one shared pixel budget.
 */
#include "gui/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/Log.h"
#include "gui/ImageSize.h"

namespace gui {

namespace {
// Stretched copies are capped (about 24 MB) and go when unused for a second.
constexpr int64_t kStretchBudget = 6 << 20;
// The budget above counts pixels, at four bytes each. This one counts frames and is also the
// interval between sweeps, so an unused copy goes 61 to 120 frames after its last use.
constexpr int64_t kStretchIdleFrames = 60;

// A large rectangle of fully opaque ARGB8888 pixels (empty when there is
// none): the widest run through the middle column, over the rows that give
// the largest area.
TextureCache::Area opaqueArea(const void* pixels, int pitch, int w, int h) {
    if (w <= 0 || h <= 0) return {};
    // Each row's opaque run is kept as left (included) and right (excluded). A row whose middle
    // pixel is not opaque gets left == right == cx, an empty run that ends any rectangle reaching
    // it.
    std::vector<int> left(static_cast<size_t>(h)), right(static_cast<size_t>(h));
    int cx = w / 2;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) + y * pitch);
        int l = cx, r = cx;
        if ((row[cx] >> 24) == 255) {
            while (l > 0 && (row[l - 1] >> 24) == 255) --l;
            r = cx + 1;
            while (r < w && (row[r] >> 24) == 255) ++r;
        }
        left[static_cast<size_t>(y)] = l;
        right[static_cast<size_t>(y)] = r;
    }
    TextureCache::Area best;
    int64_t bestArea = 0;
    // Tall images try only some top rows, to bound the work: a height of 640 tries rows 0, 10, 20
    // and so on. The result may be a little smaller than the best one, but is still fully opaque.
    int step = std::max(1, h / 64);
    for (int t = 0; t < h; t += step) {
        int l = 0, r = w;
        for (int b = t; b < h; ++b) {
            // The shared run can only narrow as rows are added. Runs 2 to 10 and 4 to 12 share 4
            // to 10, so two rows give 12 pixels against 8 for the first row alone.
            l = std::max(l, left[static_cast<size_t>(b)]);
            r = std::min(r, right[static_cast<size_t>(b)]);
            if (r <= l) break;
            int64_t area = static_cast<int64_t>(r - l) * (b - t + 1);
            if (area > bestArea) {
                bestArea = area;
                best = {l, t, r - l, b - t + 1};
            }
        }
    }
    return best;
}

// A format without alpha is opaque all over. Other formats with alpha are not scanned and give an
// empty area, which claims nothing.
TextureCache::Area opaqueArea(SDL_Surface* s) {
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        if (SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return {};
        return {0, 0, s->w, s->h};
    }
    return opaqueArea(s->pixels, s->pitch, s->w, s->h);
}
// Images are ours, drawn for a 720 x 1280 screen: anything far larger is a
// broken or hostile file, refused before it is decoded or rasterised.
constexpr uintmax_t kMaxImageBytes = 8u << 20;
constexpr int kMaxImageSide = 8192;
// Both limits are needed: 8192 x 2048 just passes, while 8192 x 4096 keeps to the side limit but
// has too many pixels.
constexpr int64_t kMaxImagePixels = 4096LL * 4096LL;

bool withinLimits(const std::string& file, int w, int h) {
    if (w > kMaxImageSide || h > kMaxImageSide || static_cast<int64_t>(w) * h > kMaxImagePixels) {
        engine::Log::Error("gui: image " + file + " is " + std::to_string(w) + "x" + std::to_string(h) +
                           " pixels, more than allowed; it is not loaded");
        return false;
    }
    return true;
}

// A file whose size cannot be read passes, and is left for the loader to fail on.
bool smallEnough(const std::string& file) {
    std::error_code ec;
    uintmax_t n = std::filesystem::file_size(file, ec);
    if (!ec && n > kMaxImageBytes) {
        engine::Log::Error("gui: image " + file + " has " + std::to_string(n) + " bytes, more than allowed; it is not loaded");
        return false;
    }
    return true;
}

}  // namespace

TextureCache& TextureCache::inst() {
    static TextureCache c;
    return c;
}

// Textures belong to the renderer that made them, so they are freed before the switch. The old
// renderer must therefore still exist when this is called.
void TextureCache::SetRenderer(SDL_Renderer* r) {
    if (r == renderer_) return;
    Clear();
    renderer_ = r;
}

// Only s is lowered, so suf must be given in lower case: "ICON.SVG" matches ".svg".
static bool endsWith(const std::string& s, const char* suf) {
    size_t n = SDL_strlen(suf);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (SDL_tolower(s[s.size() - n + i]) != suf[i]) return false;
    return true;
}

// Returns a new ARGB8888 surface that the caller must free, or null. The load counter goes up for
// refused and failed files too.
SDL_Surface* TextureCache::LoadSurface(const std::string& file, int w, int h) {
    ++loads_;
    if (!smallEnough(file)) return nullptr;
    // The size it would be drawn at: the one asked for, else its own.
    int nw = 0, nh = 0;
    // If the size cannot be read and none was asked for, the check waits until the image is
    // decoded.
    bool known = ReadImageSize(file, nw, nh);
    if (w > 0 && h > 0 ? !withinLimits(file, w, h) : known && !withinLimits(file, nw, nh)) return nullptr;
    SDL_Surface* s = nullptr;
    // Only an SVG is rasterised at the requested size. Other formats keep their own size, so the
    // surface may differ from w x h.
    if (endsWith(file, ".svg") && w > 0 && h > 0) {
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        if (rw) {
            s = IMG_LoadSizedSVG_RW(rw, w, h);
            // The sized SVG loader leaves the stream open, so it is closed here whether or not
            // loading worked.
            SDL_RWclose(rw);
        }
    } else {
        s = IMG_Load(file.c_str());
    }
    if (!s) return nullptr;
    if (!withinLimits(file, s->w, s->h)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    // One pixel format for everything lets the grey conversion and the opaque scan read pixels as
    // 32-bit words with alpha on top.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

// Works without a renderer. The answer is remembered even when it is 0 x 0, and Clear does not
// forget it.
Vec2 TextureCache::NaturalSize(const std::string& file) {
    auto it = natural_.find(file);
    if (it != natural_.end()) return it->second;
    Vec2 sz;
    int w = 0, h = 0;
    if (ReadImageSize(file, w, h)) {
        sz = {static_cast<float>(w), static_cast<float>(h)};
    } else if (!smallEnough(file)) {
        // Left at 0 x 0: the package reports it as unreadable.
    } else if (SDL_Surface* s = IMG_Load(file.c_str())) {
        sz = {static_cast<float>(s->w), static_cast<float>(s->h)};
        SDL_FreeSurface(s);
    }
    natural_[file] = sz;
    return sz;
}

const TextureInfo* TextureCache::Image(const std::string& file, int w, int h, bool gray) {
    if (!renderer_ || file.empty()) return nullptr;
    // Each size and the grey form are separate textures, for example "img:a.png|64x64|g".
    std::string key = "img:" + file + "|" + std::to_string(w) + "x" + std::to_string(h) + (gray ? "|g" : "");
    if (auto* t = Find(key)) return t;
    // A file that failed is not decoded and logged again on each call; Clear gives it another
    // chance.
    if (failed_.count(key)) return nullptr;
    SDL_Surface* s = LoadSurface(file, w, h);
    if (!s) {
        failed_[key] = true;
        engine::Log::Error("gui: cannot load image " + file + ": " + IMG_GetError());
        return nullptr;
    }
    if (gray) {
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                uint32_t p = row[x];
                uint32_t a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
                // The weights add up to 256, so white stays 255 after the shift and pure red
                // becomes 76. Alpha is left as it was.
                uint32_t l = (r * 77 + g * 150 + b * 29) >> 8;
                row[x] = (a << 24) | (l << 16) | (l << 8) | l;
            }
        }
        SDL_UnlockSurface(s);
    }
    return Put(key, s);
}

const TextureInfo* TextureCache::Find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    // This stamp is what keeps a text entry from being dropped by Trim.
    it->second.lastUsed = frame_;
    return &it->second;
}

// Takes over the surface and frees it on every path, so the caller must not use it afterwards. The
// result points into the cache and must not be kept past Trim or Clear.
const TextureInfo* TextureCache::Put(const std::string& key, SDL_Surface* s) {
    if (!s) return nullptr;
    if (!renderer_) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    SDL_Texture* t = nullptr;
    // A streaming texture is preferred because Pixels can read it in place. Where Streaming
    // declines, SDL makes an ordinary one.
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(s)) t = Streaming(s->pixels, s->pitch, s->w, s->h);
    if (!t) t = SDL_CreateTextureFromSurface(renderer_, s);
    TextureInfo info{t, s->w, s->h, frame_};
    // The scan reads the surface's pixels, so it must come before the surface is freed.
    Area area = t ? opaqueArea(s) : Area{};
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    opaque_[t] = area;
    auto& slot = entries_[key];
    // The old texture goes only after the new one exists, so the two pointers differ and Destroy
    // cannot remove the area just recorded.
    if (slot.tex) Destroy(slot.tex);
    slot = info;
    return &slot;
}

// Null means the texture is not listed here; an empty area means it is listed but no opaque
// rectangle was found.
const TextureCache::Area* TextureCache::OpaqueArea(SDL_Texture* tex) const {
    auto it = opaque_.find(tex);
    return it == opaque_.end() ? nullptr : &it->second;
}

SDL_Texture* TextureCache::Stretched(SDL_Texture* src, const SDL_Rect& s, int w, int h, bool now) {
    if (!renderer_ || !src || w <= 0 || h <= 0) return nullptr;
    // Only textures of this cache: their pointers are live while listed.
    if (!opaque_.count(src)) return nullptr;
    // The entry is made even when no copy follows, to remember that this size was asked for.
    auto [it, added] = stretched_.try_emplace(StretchKey{src, s.x, s.y, s.w, s.h, w, h});
    StretchEntry& e = it->second;
    // Read before the stamp is overwritten, to tell a steady size from a passing one. A size first
    // seen in frame 10 gets nothing then, but passes this check in frame 11; if it next appears in
    // frame 13, the wait starts over. The now flag skips the wait.
    int64_t last = e.lastUsed;
    e.lastUsed = frame_;
    if (e.tex) return e.tex;
    // A size that changes every frame (a tween) is not worth keeping.
    if (!now && (added || last < frame_ - 1)) return nullptr;
    int64_t px = static_cast<int64_t>(w) * h;
    // Nothing is evicted to make room. Six 720 x 1280 copies fit, a seventh does not, and later
    // calls try again once a sweep has released some pixels.
    if (stretchedPixels_ + px > kStretchBudget) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    // The same linear stretch the renderer makes on the way to the screen,
    // done once: plain copy, tint and alpha applied when it is drawn.
    std::vector<uint32_t> pixels;
    bool ok = PlainCopy(src, &s, t, w, h, pixels);
    Area area = ok ? opaqueArea(pixels.data(), w * 4, w, h) : Area{};
    if (!ok) {
        Free(t);
        return nullptr;
    }
    // The same pixels in a texture our loops can read in place.
    if (SDL_Texture* st = Streaming(pixels.data(), w * 4, w, h)) {
        Free(t);
        t = st;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Listing the copy lets OpaqueArea and Pixels answer for it as well.
    opaque_[t] = area;
    e.tex = t;
    // Counted only once the copy is stored; whoever drops it subtracts the same product, taken
    // from its key.
    stretchedPixels_ += px;
    return t;
}

// The key must cover all that affects the picture, its size included: a hit returns the stored
// texture without running draw or comparing w and h.
SDL_Texture* TextureCache::Kept(const std::string& key, int w, int h, const std::function<void()>& draw) {
    if (!renderer_ || w <= 0 || h <= 0 || !keepPictures) return nullptr;
    auto [it, added] = kept_.try_emplace(key);
    KeptEntry& e = it->second;
    int64_t last = e.lastUsed;
    e.lastUsed = frame_;
    if (e.tex) return e.tex;
    // The same wait as in Stretched, so a picture whose key changes each frame is never kept.
    if (added || last < frame_ - 1) return nullptr;
    int64_t px = static_cast<int64_t>(w) * h;
    if (stretchedPixels_ + px > kStretchBudget) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    // The caller may be in the middle of drawing, so target, blend mode and colour are saved and
    // put back, on failure too.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode mode;
    Uint8 r, g, b, a;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    bool ok = SDL_SetRenderTarget(renderer_, t) == 0;
    if (ok) {
        // A new target texture has undefined contents. Clearing it to full transparency lets the
        // background show wherever draw paints nothing.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        draw();
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    if (!ok) {
        Free(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    e.tex = t;
    // The string key holds no size, so the count is stored for DropStretched to subtract.
    e.pixels = px;
    stretchedPixels_ += px;
    return t;
}

// Must run once per frame, since both the wait before copying and the idle times count these
// calls.
void TextureCache::BeginFrame() {
    ++frame_;
    if (frame_ % kStretchIdleFrames == 0) DropStretched(false);
}

// Entries without a texture are dropped as well, so the sizes a tween passes through do not pile
// up.
void TextureCache::DropStretched(bool all) {
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (all || frame_ - it->second.lastUsed > kStretchIdleFrames) {
            if (it->second.tex) {
                stretchedPixels_ -= it->second.pixels;
                Free(it->second.tex);
            }
            it = kept_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = stretched_.begin(); it != stretched_.end();) {
        if (all || frame_ - it->second.lastUsed > kStretchIdleFrames) {
            if (it->second.tex) {
                stretchedPixels_ -= static_cast<int64_t>(it->first.dw) * it->first.dh;
                // The listing goes before the pointer is freed, or a later texture at the same
                // address would inherit this area.
                opaque_.erase(it->second.tex);
                Free(it->second.tex);
            }
            it = stretched_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Destroy(SDL_Texture* t) {
    // Stretched copies of t go with it, before its pointer can be reused.
    constexpr int kMin = std::numeric_limits<int>::min();
    // The smallest possible key for t finds its first copy, and the loop runs until the source
    // changes. This needs keys ordered by src first.
    for (auto it = stretched_.lower_bound(StretchKey{t, kMin, kMin, kMin, kMin, kMin, kMin});
         it != stretched_.end() && it->first.src == t;) {
        if (it->second.tex) {
            stretchedPixels_ -= static_cast<int64_t>(it->first.dw) * it->first.dh;
            opaque_.erase(it->second.tex);
            Free(it->second.tex);
        }
        it = stretched_.erase(it);
    }
    opaque_.erase(t);
    Free(t);
    // Tells holders of cached textures to fetch them again. Dropping idle copies does not change
    // it, so a stretched copy should be asked for each time it is drawn.
    ++generation_;
}

const engine::TexturePixels* TextureCache::Pixels(SDL_Texture* tex) {
    if (!tex || !renderer_ || !engine::DrawsDirectly(renderer_) || !opaque_.count(tex)) return nullptr;
    // A texture that fails the checks below keeps an entry without pixels, so later calls return
    // null without querying it again.
    auto [it, added] = pixels_.try_emplace(tex);
    if (!added) return it->second.px ? &it->second : nullptr;
    // The software renderer hands out a streaming texture's own pixels,
    // which stay where they are while it lives (the cache makes its
    // textures streaming there: see Streaming).
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    void* px = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(tex, &format, &access, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_LockTexture(tex, nullptr, &px, &pitch) != 0)
        return nullptr;
    SDL_UnlockTexture(tex);
    // The record holds only a pointer, a width and a height, so rows must follow each other
    // without padding.
    if (!px || pitch != w * 4) return nullptr;
    it->second = {static_cast<const uint32_t*>(px), w, h};
    return &it->second;
}

SDL_Texture* TextureCache::Streaming(const void* pixels, int pitch, int w, int h) {
    if (!renderer_ || !engine::DrawsDirectly(renderer_)) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (t && SDL_UpdateTexture(t, nullptr, pixels, pitch) != 0) {
        // Destroyed directly, as this texture has not been handed out or listed anywhere yet.
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    return t;
}

// Draws part s of src over the whole of into and reads the result back into pixels, then restores
// the renderer's target and the texture's settings.
bool TextureCache::PlainCopy(SDL_Texture* src, const SDL_Rect* s, SDL_Texture* into, int w, int h,
                             std::vector<uint32_t>& pixels) {
    SDL_BlendMode mode;
    Uint8 r, g, b, a;
    SDL_GetTextureBlendMode(src, &mode);
    SDL_GetTextureColorMod(src, &r, &g, &b);
    SDL_GetTextureAlphaMod(src, &a);
    // src may still carry the tint and alpha of its last draw. Left on, they would be baked into
    // the copy and applied a second time when it is drawn.
    SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(src, 255, 255, 255);
    SDL_SetTextureAlphaMod(src, 255);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    // The chain stops at the first failure. Reading back must happen while into is still the
    // target, because SDL reads from the current one.
    bool ok = SDL_SetRenderTarget(renderer_, into) == 0 && SDL_RenderCopy(renderer_, src, s, nullptr) == 0 &&
              SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(src, mode);
    SDL_SetTextureColorMod(src, r, g, b);
    SDL_SetTextureAlphaMod(src, a);
    return ok;
}

// Leaves opaque_ alone, so a caller freeing a listed texture must remove it there itself.
void TextureCache::Free(SDL_Texture* t) {
    // Its pixels go first: a new texture may get the same pointer.
    pixels_.erase(t);
    SDL_DestroyTexture(t);
}

void TextureCache::Trim() {
    // Text runs not drawn for ~10 s at 60 fps go; images stay until Clear.
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->first.rfind("txt:", 0) == 0 && frame_ - it->second.lastUsed > 600) {
            // Destroy and not Free, so stretched copies of the text go too and the generation
            // changes.
            Destroy(it->second.tex);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    // With all copies gone first, plain Free is enough for the entries below, and the generation
    // goes up just once.
    DropStretched(true);
    for (auto& [k, v] : entries_)
        if (v.tex) Free(v.tex);
    opaque_.clear();
    pixels_.clear();
    entries_.clear();
    failed_.clear();
    ++generation_;
}

}  // namespace gui
