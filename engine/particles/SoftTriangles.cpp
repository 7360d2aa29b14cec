#include "engine/particles/SoftTriangles.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdint>

#include "engine/SoftPixels.h"

namespace engine {

namespace {

using namespace soft;

// Vertices are snapped to whole pixels and kept in half pixels, so that the
// pixel centres fall on whole numbers.
constexpr int kFixedBits = 1;
constexpr int kFixed = 1 << kFixedBits;
// Beyond this the edge sums would overflow in SDL's own arithmetic.
constexpr float kMaxCoord = 4096;

struct Pt {
    int x, y;
};

int Cross(const Pt& a, const Pt& b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

bool TopLeft(const Pt& a, const Pt& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// floor(a / b), b > 0: a quotient estimated in double (truncated, which
// costs far less than a floor call or a 64-bit division), then made exact.
inline int64_t FloorDivSmall(int64_t a, int64_t b) {
    int64_t q = static_cast<int64_t>(static_cast<double>(a) / static_cast<double>(b));
    while (q * b > a) --q;
    while ((q + 1) * b <= a) ++q;
    return q;
}

// n = q * a + r, 0 <= r < a, the same way.
inline void DivMod(int64_t n, int64_t a, double inv, int64_t& q, int64_t& r) {
    q = static_cast<int64_t>(static_cast<double>(n) * inv);
    r = n - q * a;
    while (r < 0) {
        --q;
        r += a;
    }
    while (r >= a) {
        ++q;
        r -= a;
    }
}

// A quotient carried along a row: value = q + r / area, 0 <= r < area.
struct Stepper {
    int64_t q = 0, r = 0, dq = 0, dr = 0, area = 1;
    void Start(int64_t n, int64_t step, int64_t a, double inv) {
        area = a;
        DivMod(n, a, inv, q, r);
        DivMod(step, a, inv, dq, dr);
    }
    void Next() {
        q += dq;
        r += dr;
        if (r >= area) {
            r -= area;
            ++q;
        }
    }
};

bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

#ifdef PP_SOFT_X86

// Eight lanes' quotients on by eight steps, carried.
__attribute__((target("avx2"))) inline void Step8(__m256i& Q, __m256i& R, __m256i dq, __m256i dr, __m256i area,
                                                  __m256i areaLess) {
    Q = _mm256_add_epi32(Q, dq);
    R = _mm256_add_epi32(R, dr);
    __m256i c = _mm256_cmpgt_epi32(R, areaLess);
    R = _mm256_sub_epi32(R, _mm256_and_si256(c, area));
    Q = _mm256_sub_epi32(Q, c);
}

// Where eight neighbouring pixels of a row stand on one texel axis: lane j
// is j steps on (q, r as in Stepper), and all eight move by (q8, r8).
struct Lanes {
    alignas(32) int32_t q[8];
    alignas(32) int32_t r[8];
    int32_t q8 = 0, r8 = 0;
    void Make(const Stepper& s) {
        // Stepped, as a row is: no division needed.
        Stepper l = s;
        l.q = 0;
        l.r = 0;
        for (int j = 0; j < 8; ++j) {
            q[j] = static_cast<int32_t>(l.q);
            r[j] = static_cast<int32_t>(l.r);
            l.Next();
        }
        q8 = static_cast<int32_t>(l.q);
        r8 = static_cast<int32_t>(l.r);
    }
};

// One row of a one-colour triangle, eight pixels at a time: the same sums as
// the portable loop below, in 16-bit lanes (every product fits: 255 * 255).
// `end` is the end of the picture's pixels: a full eight may be read and
// written back up to there, the pixels beyond the row unchanged.
__attribute__((target("avx2"))) void RowAvx2(uint32_t* dp, int count, const uint32_t* end, const TexturePixels& tex,
                                              const Stepper& u, const Stepper& v, const Lanes& ul, const Lanes& vl,
                                              uint32_t ma, uint32_t mr, uint32_t mg, uint32_t mb, bool add) {
    const __m256i area = _mm256_set1_epi32(static_cast<int32_t>(u.area));
    const __m256i areaLess = _mm256_set1_epi32(static_cast<int32_t>(u.area - 1));
    __m256i UQ, UR, VQ, VR;
    // Lane j: the row's start plus j steps, carried.
    UQ = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(u.q)), _mm256_load_si256(reinterpret_cast<const __m256i*>(ul.q)));
    UR = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(u.r)), _mm256_load_si256(reinterpret_cast<const __m256i*>(ul.r)));
    VQ = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(v.q)), _mm256_load_si256(reinterpret_cast<const __m256i*>(vl.q)));
    VR = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(v.r)), _mm256_load_si256(reinterpret_cast<const __m256i*>(vl.r)));
    __m256i c = _mm256_cmpgt_epi32(UR, areaLess);
    UR = _mm256_sub_epi32(UR, _mm256_and_si256(c, area));
    UQ = _mm256_sub_epi32(UQ, c);
    c = _mm256_cmpgt_epi32(VR, areaLess);
    VR = _mm256_sub_epi32(VR, _mm256_and_si256(c, area));
    VQ = _mm256_sub_epi32(VQ, c);
    const __m256i uDq = _mm256_set1_epi32(ul.q8), uDr = _mm256_set1_epi32(ul.r8);
    const __m256i vDq = _mm256_set1_epi32(vl.q8), vDr = _mm256_set1_epi32(vl.r8);
    const __m256i texW = _mm256_set1_epi32(tex.w);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    // Per pixel in 16-bit lanes: B, G, R, A.
    const __m256i mod = TintLanes(mr, mg, mb, ma);
    for (int i = 0; i < count; i += 8, dp += 8) {
        int n = std::min(8, count - i);
        __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), lanes);
        __m256i at = _mm256_and_si256(_mm256_add_epi32(_mm256_mullo_epi32(VQ, texW), UQ), live);
        __m256i t = _mm256_i32gather_epi32(reinterpret_cast<const int*>(tex.px), at, 4);
        const bool whole = dp + 8 <= end;
        __m256i d = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dp))
                          : _mm256_maskload_epi32(reinterpret_cast<const int*>(dp), live);
        __m256i out = Tinted8(t, d, mod, add);
        if (n == 8) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dp), out);
        } else if (whole) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dp), _mm256_blendv_epi8(d, out, live));
        } else {
            _mm256_maskstore_epi32(reinterpret_cast<int*>(dp), live, out);
        }
        Step8(UQ, UR, uDq, uDr, area, areaLess);
        Step8(VQ, VR, vDq, vDr, area, areaLess);
    }
}

#endif

bool gSimd = true;

struct Tri {
    Pt d[3];
    Pt s[3];
    SDL_Color c[3];
};

void DrawOne(const SoftwareTarget& t, const TexturePixels& tex, bool add, Tri& tri) {
    Pt* d = tri.d;
    Pt* s = tri.s;
    const SDL_Color* c = tri.c;
    int area = Cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return;
    // Clear corners blend nothing in; nor, when adding, do black ones.
    bool clear = true, black = true;
    for (int i = 0; i < 3; ++i) {
        clear = clear && c[i].a == 0;
        black = black && c[i].r == 0 && c[i].g == 0 && c[i].b == 0;
    }
    if (clear || (add && black)) return;

    SDL_Rect rect;
    {
        int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
        int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
        rect = {minX >> kFixedBits, minY >> kFixedBits, (maxX - minX) >> kFixedBits, (maxY - minY) >> kFixedBits};
        SDL_Rect whole{0, 0, t.w, t.h};
        SDL_IntersectRect(&rect, &whole, &rect);
        SDL_IntersectRect(&rect, &t.clip, &rect);
        if (rect.w <= 0 || rect.h <= 0) return;
    }

    // Texel corners on the far edges step back one, to the last texel.
    {
        int minX = std::min({s[0].x, s[1].x, s[2].x}), maxX = std::max({s[0].x, s[1].x, s[2].x});
        int minY = std::min({s[0].y, s[1].y, s[2].y}), maxY = std::max({s[0].y, s[1].y, s[2].y});
        for (int i = 0; i < 3; ++i) {
            if (maxX > minX && s[i].x == maxX) --s[i].x;
            if (maxY > minY && s[i].y == maxY) --s[i].y;
        }
    }

    const bool clockwise = area > 0;
    area = std::abs(area);
    const int sign = clockwise ? 1 : -1;
    // Edge values step along x (sx) and y (sy); w[k] belongs to the edge
    // opposite vertex k.
    const int sx[3] = {sign * ((d[1].y - d[2].y) * kFixed), sign * ((d[2].y - d[0].y) * kFixed),
                       sign * ((d[0].y - d[1].y) * kFixed)};
    const int sy[3] = {sign * ((d[2].x - d[1].x) * kFixed), sign * ((d[0].x - d[2].x) * kFixed),
                       sign * ((d[1].x - d[0].x) * kFixed)};
    int row[3];
    {
        int px = (rect.x * kFixed) + kFixed / 2, py = (rect.y * kFixed) + kFixed / 2;
        row[0] = sign * Cross(d[1], d[2], px, py);
        row[1] = sign * Cross(d[2], d[0], px, py);
        row[2] = sign * Cross(d[0], d[1], px, py);
    }
    const int bias[3] = {TopLeft(d[1], d[2], clockwise) ? 0 : -1, TopLeft(d[2], d[0], clockwise) ? 0 : -1,
                         TopLeft(d[0], d[1], clockwise) ? 0 : -1};

    const int64_t s20x = s[0].x - s[2].x, s21x = s[1].x - s[2].x, s20y = s[0].y - s[2].y, s21y = s[1].y - s[2].y;
    // SDL keeps these products in an int.
    const int64_t s2ax = static_cast<int>(static_cast<int64_t>(s[2].x) * area);
    const int64_t s2ay = static_cast<int>(static_cast<int64_t>(s[2].y) * area);
    const int64_t stepU = sx[0] * s20x + sx[1] * s21x, stepV = sx[0] * s20y + sx[1] * s21y;

    const bool uniform = Same(c[0], c[1]) && Same(c[1], c[2]);
    uint32_t mr = c[0].r, mg = c[0].g, mb = c[0].b, ma = c[0].a;

    const double inv = 1.0 / area;
    // The texel sums at the row's first pixel, carried down the rows.
    int64_t rowU = row[0] * s20x + row[1] * s21x + s2ax, rowV = row[0] * s20y + row[1] * s21y + s2ay;
    const int64_t downU = sy[0] * s20x + sy[1] * s21x, downV = sy[0] * s20y + sy[1] * s21y;
    Stepper u, vv;
    u.Start(0, stepU, area, inv);
    vv.Start(0, stepV, area, inv);
#ifdef PP_SOFT_X86
    const bool simd = uniform && gSimd && HasAvx2();
    Lanes ul, vl;
    if (simd) {
        ul.Make(u);
        vl.Make(vv);
    }
    const uint32_t* end = t.pixels + static_cast<size_t>(t.h) * t.stride;
#endif

    uint32_t* dstRow = t.pixels + static_cast<size_t>(rect.y) * t.stride + rect.x;
    for (int y = 0; y < rect.h; ++y, dstRow += t.stride, rowU += downU, rowV += downV) {
        // The run of this row inside all three edges.
        int64_t lo = 0, hi = rect.w - 1;
        for (int k = 0; k < 3; ++k) {
            int64_t v = static_cast<int64_t>(row[k]) + bias[k];
            if (sx[k] == 0) {
                if (v < 0) hi = -1;
            } else if (sx[k] > 0) {
                lo = std::max(lo, -FloorDivSmall(v, sx[k]));
            } else {
                hi = std::min(hi, FloorDivSmall(v, -static_cast<int64_t>(sx[k])));
            }
        }
        if (lo <= hi) {
            int64_t w0 = row[0] + lo * sx[0], w1 = row[1] + lo * sx[1], w2 = row[2] + lo * sx[2];
            DivMod(rowU + lo * stepU, area, inv, u.q, u.r);
            DivMod(rowV + lo * stepV, area, inv, vv.q, vv.r);
            Stepper ru = u, rv = vv;  // along this row
            uint32_t* dp = dstRow + lo;
#ifdef PP_SOFT_X86
            if (simd) {
                RowAvx2(dp, static_cast<int>(hi - lo + 1), end, tex, ru, rv, ul, vl, ma, mr, mg, mb, add);
                hi = lo - 1;  // the row is drawn
            }
#endif
            for (int64_t x = lo; x <= hi; ++x, ++dp) {
                uint32_t texel = tex.px[static_cast<size_t>(rv.q) * tex.w + static_cast<size_t>(ru.q)];
                if ((texel >> 24) != 0) {  // a clear texel changes nothing
                    if (!uniform) {
                        mr = static_cast<uint32_t>((w0 * c[0].r + w1 * c[1].r + w2 * c[2].r) / area);
                        mg = static_cast<uint32_t>((w0 * c[0].g + w1 * c[1].g + w2 * c[2].g) / area);
                        mb = static_cast<uint32_t>((w0 * c[0].b + w1 * c[1].b + w2 * c[2].b) / area);
                        ma = static_cast<uint32_t>((w0 * c[0].a + w1 * c[1].a + w2 * c[2].a) / area);
                    }
                    *dp = Tinted(texel, *dp, mr, mg, mb, ma, add);
                }
                ru.Next();
                rv.Next();
                if (!uniform) {
                    w0 += sx[0];
                    w1 += sx[1];
                    w2 += sx[2];
                }
            }
        }
        row[0] += sy[0];
        row[1] += sy[1];
        row[2] += sy[2];
    }
}

}  // namespace

void SetSoftTrianglesSimd(bool on) { gSimd = on; }

bool SdlCopiesQuad(const SDL_Vertex v[4]) {
    // The second triangle's corners: the top-left one, the bottom-right one
    // and the third, found as SDL finds them; then the first triangle's
    // corner that is neither.
    const int k[3] = {0, 2, 3}, prev[3] = {0, 1, 2};
    auto x = [&](int i) { return v[i].position.x; };
    auto y = [&](int i) { return v[i].position.y; };
    int a, b;
    if (x(k[0]) <= x(k[1]) && y(k[0]) <= y(k[1])) a = x(k[0]) <= x(k[2]) && y(k[0]) <= y(k[2]) ? k[0] : k[2];
    else a = x(k[1]) <= x(k[2]) && y(k[1]) <= y(k[2]) ? k[1] : k[2];
    if (x(k[0]) >= x(k[1]) && y(k[0]) >= y(k[1])) b = x(k[0]) >= x(k[2]) && y(k[0]) >= y(k[2]) ? k[0] : k[2];
    else b = x(k[1]) >= x(k[2]) && y(k[1]) >= y(k[2]) ? k[1] : k[2];
    auto other = [&](const int* t) {
        if (t[0] != a && t[0] != b) return t[0];
        if (t[1] != a && t[1] != b) return t[1];
        return t[2];
    };
    const int c = other(k), c2 = other(prev);
    auto rightAngle = [&](int third) {
        return (x(a) == x(third) && y(b) == y(third)) || (y(a) == y(third) && x(b) == x(third));
    };
    if (!rightAngle(c) || !rightAngle(c2)) return false;
    return Same(v[a].color, v[b].color) && Same(v[a].color, v[c].color) && Same(v[a].color, v[c2].color);
}

bool DrawSoftTriangles(const SoftwareTarget& target, const TexturePixels& tex, SDL_BlendMode blend,
                       const SDL_Vertex* v, int nv, const int* idx, int n) {
    if (!target.pixels || !tex.px || tex.w <= 0 || tex.h <= 0) return false;
    if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) return false;
    if (nv < 3 || n % 3 != 0) return false;
    for (int i = 0; i < nv; ++i) {
        const SDL_Vertex& q = v[i];
        if (!(q.tex_coord.x >= 0 && q.tex_coord.x <= 1 && q.tex_coord.y >= 0 && q.tex_coord.y <= 1)) return false;
        if (!(q.position.x >= -kMaxCoord && q.position.x <= kMaxCoord && q.position.y >= -kMaxCoord &&
              q.position.y <= kMaxCoord))
            return false;
    }
    for (int i = 0; i < n; ++i)
        if (idx[i] < 0 || idx[i] >= nv) return false;
    // Each texel corner times twice the largest area SDL's int holds.
    const int64_t maxArea = static_cast<int64_t>(4 * kMaxCoord) * static_cast<int64_t>(4 * kMaxCoord) * 2;
    if (static_cast<int64_t>(std::max(tex.w, tex.h)) * maxArea > INT_MAX) {
        // Large textures: check each triangle's own products.
        for (int i = 0; i < n; i += 3) {
            Pt p[3];
            for (int k = 0; k < 3; ++k) {
                p[k] = {static_cast<int>(v[idx[i + k]].position.x) * kFixed,
                        static_cast<int>(v[idx[i + k]].position.y) * kFixed};
            }
            int64_t a = std::abs(static_cast<int64_t>(Cross(p[0], p[1], p[2].x, p[2].y)));
            if (a * std::max(tex.w, tex.h) > INT_MAX) return false;
        }
    }
    const bool add = blend == SDL_BLENDMODE_ADD;
    for (int i = 0; i < n; i += 3) {
        Tri tri;
        for (int k = 0; k < 3; ++k) {
            const SDL_Vertex& q = v[idx[i + k]];
            tri.s[k] = {static_cast<int>(q.tex_coord.x * static_cast<float>(tex.w)),
                        static_cast<int>(q.tex_coord.y * static_cast<float>(tex.h))};
            tri.d[k] = {static_cast<int>(q.position.x) * kFixed, static_cast<int>(q.position.y) * kFixed};
            tri.c[k] = q.color;
        }
        DrawOne(target, tex, add, tri);
    }
    return true;
}

}  // namespace engine
