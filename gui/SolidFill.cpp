#include "gui/SolidFill.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/SoftwareTarget.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gui::SolidFill {

namespace {
std::unordered_map<uint32_t, std::unique_ptr<Tables>>& kept() {
    static std::unordered_map<uint32_t, std::unique_ptr<Tables>> m;
    return m;
}
// A fade changes the colour every frame; past this many the tables start over.
constexpr size_t kMaxKept = 256;

uint32_t key(Color c) { return (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

// The exact quotient of x / 255 for every x up to 255 * 255, as the vector
// loop computes it (a multiply and a shift).
inline uint32_t div255(uint32_t x) { return (x * 0x8081u) >> 23; }

// The same call shape as DrawContext's untextured quad, on a 256 x 1 surface
// whose pixel i holds i in every channel.
bool probe(Color c, Tables& out) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        SDL_FreeSurface(s);
        return false;
    }
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (uint32_t i = 0; i < 256; ++i) px[i] = i * 0x01010101u;
    SDL_Vertex v[4];
    const float xy[4][2] = {{0, 0}, {256, 0}, {256, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{xy[i][0], xy[i][1]}, {c.r, c.g, c.b, c.a}, {0, 0}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    bool ok = SDL_RenderGeometry(r, nullptr, v, 4, idx, 6) == 0 && SDL_RenderFlush(r) == 0;
    if (ok)
        for (int i = 0; i < 256; ++i)
            for (int ch = 0; ch < 4; ++ch) out.t[ch][i] = static_cast<uint8_t>(px[i] >> (8 * ch));
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
    if (!ok) return false;
    // SDL's blend is in * (255 - a) / 255 plus the premultiplied colour; when
    // the tables say so, the vector loop may compute it instead.
    out.k = static_cast<uint16_t>(255 - c.a);
    out.linear = true;
    for (int ch = 0; ch < 4 && out.linear; ++ch) {
        out.add[ch] = out.t[ch][0];
        for (uint32_t i = 0; i < 256; ++i)
            if (div255(i * out.k) + out.add[ch] != out.t[ch][i]) {
                out.linear = false;
                break;
            }
    }
    return true;
}

void applyTables(const Tables& t, uint32_t* row, int w) {
    for (int x = 0; x < w; ++x) {
        uint32_t p = row[x];
        row[x] = uint32_t{t.t[0][p & 255]} | (uint32_t{t.t[1][(p >> 8) & 255]} << 8) |
                 (uint32_t{t.t[2][(p >> 16) & 255]} << 16) | (uint32_t{t.t[3][p >> 24]} << 24);
    }
}
}  // namespace

const Tables* TablesFor(Color c) {
    auto& m = kept();
    auto it = m.find(key(c));
    if (it != m.end()) return it->second.get();
    auto t = std::make_unique<Tables>();
    if (!probe(c, *t)) {
        static bool said = false;
        if (!said) engine::Log::Warning(std::string("solid fill: SDL could not be asked for its blend (") + SDL_GetError() +
                                     "); fills are drawn through SDL");
        said = true;
        return nullptr;
    }
    if (m.size() >= kMaxKept) m.clear();
    return m.emplace(key(c), std::move(t)).first->second.get();
}

void Apply(const Tables& t, uint32_t* p, int stride, int w, int h, bool vector) {
    if (w <= 0 || h <= 0) return;
#if defined(__SSE2__)
    if (vector && t.linear) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i k = _mm_set1_epi16(static_cast<short>(t.k));
        const __m128i magic = _mm_set1_epi16(static_cast<short>(0x8081));
        // Lanes of two pixels: b, g, r, a, b, g, r, a.
        const __m128i add = _mm_setr_epi16(static_cast<short>(t.add[0]), static_cast<short>(t.add[1]),
                                           static_cast<short>(t.add[2]), static_cast<short>(t.add[3]),
                                           static_cast<short>(t.add[0]), static_cast<short>(t.add[1]),
                                           static_cast<short>(t.add[2]), static_cast<short>(t.add[3]));
        auto blend = [&](__m128i v) {
            v = _mm_mullo_epi16(v, k);
            v = _mm_srli_epi16(_mm_mulhi_epu16(v, magic), 7);
            return _mm_add_epi16(v, add);
        };
        for (int y = 0; y < h; ++y) {
            uint32_t* row = p + static_cast<ptrdiff_t>(y) * stride;
            int x = 0;
            for (; x + 4 <= w; x += 4) {
                __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
                __m128i lo = blend(_mm_unpacklo_epi8(v, zero));
                __m128i hi = blend(_mm_unpackhi_epi8(v, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
            }
            applyTables(t, row + x, w - x);
        }
        return;
    }
#else
    (void)vector;
#endif
    for (int y = 0; y < h; ++y) applyTables(t, p + static_cast<ptrdiff_t>(y) * stride, w);
}

bool FillRect(SDL_Renderer* r, float x0, float y0, float x1, float y1, Color c) {
    if (!(x1 > x0 && y1 > y0)) return false;
    // Only sizes whose whole pixels the conversions below give exactly.
    if (!(x0 > -1e6f && y0 > -1e6f && x1 < 1e6f && y1 < 1e6f)) return false;
    engine::SoftwareTarget dst;
    // Asked first: probing draws on a renderer of its own, never this one.
    const Tables* t = engine::DirectDrawingOn() ? TablesFor(c) : nullptr;
    if (!t || !engine::BeginDirectDrawing(r, dst)) return false;
    // The rectangle SDL fills: each value truncated, at least a pixel.
    SDL_Rect rect{static_cast<int>(x0), static_cast<int>(y0), std::max(static_cast<int>(x1 - x0), 1),
                  std::max(static_cast<int>(y1 - y0), 1)};
    SDL_Rect on{};
    if (!SDL_IntersectRect(&rect, &dst.clip, &on)) return true;
    Apply(*t, dst.pixels + static_cast<ptrdiff_t>(on.y) * dst.stride + on.x, dst.stride, on.w, on.h);
    return true;
}

size_t KeptTables() { return kept().size(); }
void ClearTables() { kept().clear(); }

}  // namespace gui::SolidFill
