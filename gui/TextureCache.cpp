#include "gui/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace gui {

TextureCache& TextureCache::inst() {
    static TextureCache c;
    return c;
}

void TextureCache::SetRenderer(SDL_Renderer* r) {
    if (r == renderer_) return;
    Clear();
    renderer_ = r;
}

static bool endsWith(const std::string& s, const char* suf) {
    size_t n = SDL_strlen(suf);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (SDL_tolower(s[s.size() - n + i]) != suf[i]) return false;
    return true;
}

SDL_Surface* TextureCache::LoadSurface(const std::string& file, int w, int h) {
    ++loads_;
    SDL_Surface* s = nullptr;
    if (endsWith(file, ".svg") && w > 0 && h > 0) {
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        if (rw) {
            s = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
        }
    } else {
        s = IMG_Load(file.c_str());
    }
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

Vec2 TextureCache::NaturalSize(const std::string& file) {
    auto it = natural_.find(file);
    if (it != natural_.end()) return it->second;
    Vec2 sz;
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
        sz = {static_cast<float>(s->w), static_cast<float>(s->h)};
        SDL_FreeSurface(s);
    }
    natural_[file] = sz;
    return sz;
}

const TextureInfo* TextureCache::Image(const std::string& file, int w, int h, bool gray) {
    if (!renderer_ || file.empty()) return nullptr;
    std::string key = "img:" + file + "|" + std::to_string(w) + "x" + std::to_string(h) + (gray ? "|g" : "");
    if (auto* t = Find(key)) return t;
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
    it->second.lastUsed = frame_;
    return &it->second;
}

const TextureInfo* TextureCache::Put(const std::string& key, SDL_Surface* s) {
    if (!s) return nullptr;
    if (!renderer_) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    TextureInfo info{t, s->w, s->h, frame_};
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto& slot = entries_[key];
    if (slot.tex) SDL_DestroyTexture(slot.tex);
    slot = info;
    return &slot;
}

void TextureCache::Trim() {
    // Text runs not drawn for ~10 s at 60 fps go; images stay until Clear.
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->first.rfind("txt:", 0) == 0 && frame_ - it->second.lastUsed > 600) {
            SDL_DestroyTexture(it->second.tex);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    for (auto& [k, v] : entries_)
        if (v.tex) SDL_DestroyTexture(v.tex);
    entries_.clear();
    failed_.clear();
}

}  // namespace gui
