#include "engine/particles/SoftTriangles.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace engine {

namespace {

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

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    int64_t q = a / b;
    if ((a % b) != 0 && a < 0) --q;
    return q;
}

// x / 255 for 0 <= x <= 65535, exactly.
inline uint32_t Div255(uint32_t x) { return (x * 0x8081u) >> 23; }

// A quotient carried along a row: value = q + r / area, 0 <= r < area.
struct Stepper {
    int64_t q = 0, r = 0, dq = 0, dr = 0, area = 1;
    void Start(int64_t n, int64_t step, int64_t a) {
        area = a;
        q = FloorDiv(n, a);
        r = n - q * a;
        dq = FloorDiv(step, a);
        dr = step - dq * a;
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
    bool modColor = false, modAlpha = false;
    for (int i = 0; i < 3; ++i) {
        modColor = modColor || c[i].r != 255 || c[i].g != 255 || c[i].b != 255;
        modAlpha = modAlpha || c[i].a != 255;
    }
    uint32_t mr = c[0].r, mg = c[0].g, mb = c[0].b, ma = c[0].a;

    uint32_t* dstRow = t.pixels + static_cast<size_t>(rect.y) * t.stride + rect.x;
    for (int y = 0; y < rect.h; ++y, dstRow += t.stride) {
        // The run of this row inside all three edges.
        int64_t lo = 0, hi = rect.w - 1;
        for (int k = 0; k < 3; ++k) {
            int64_t v = static_cast<int64_t>(row[k]) + bias[k];
            if (sx[k] == 0) {
                if (v < 0) hi = -1;
            } else if (sx[k] > 0) {
                lo = std::max(lo, FloorDiv(-v + sx[k] - 1, sx[k]));
            } else {
                hi = std::min(hi, FloorDiv(v, -static_cast<int64_t>(sx[k])));
            }
        }
        if (lo <= hi) {
            int64_t w0 = row[0] + lo * sx[0], w1 = row[1] + lo * sx[1], w2 = row[2] + lo * sx[2];
            Stepper u, vv;
            u.Start(w0 * s20x + w1 * s21x + s2ax, stepU, area);
            vv.Start(w0 * s20y + w1 * s21y + s2ay, stepV, area);
            uint32_t* dp = dstRow + lo;
            for (int64_t x = lo; x <= hi; ++x, ++dp) {
                uint32_t texel = tex.px[static_cast<size_t>(vv.q) * tex.w + static_cast<size_t>(u.q)];
                uint32_t A = texel >> 24;
                if (A != 0) {
                    uint32_t R = (texel >> 16) & 255, G = (texel >> 8) & 255, B = texel & 255;
                    if (!uniform) {
                        mr = static_cast<uint32_t>((w0 * c[0].r + w1 * c[1].r + w2 * c[2].r) / area);
                        mg = static_cast<uint32_t>((w0 * c[0].g + w1 * c[1].g + w2 * c[2].g) / area);
                        mb = static_cast<uint32_t>((w0 * c[0].b + w1 * c[1].b + w2 * c[2].b) / area);
                        ma = static_cast<uint32_t>((w0 * c[0].a + w1 * c[1].a + w2 * c[2].a) / area);
                    }
                    if (modColor) {
                        R = Div255(R * mr);
                        G = Div255(G * mg);
                        B = Div255(B * mb);
                    }
                    if (modAlpha) A = Div255(A * ma);
                    if (A != 0) {
                        if (A < 255) {
                            R = Div255(R * A);
                            G = Div255(G * A);
                            B = Div255(B * A);
                        }
                        uint32_t p = *dp;
                        uint32_t dA = p >> 24, dR = (p >> 16) & 255, dG = (p >> 8) & 255, dB = p & 255;
                        if (add) {
                            dR = std::min(255u, R + dR);
                            dG = std::min(255u, G + dG);
                            dB = std::min(255u, B + dB);
                        } else {
                            uint32_t inv = 255 - A;
                            dR = R + Div255(inv * dR);
                            dG = G + Div255(inv * dG);
                            dB = B + Div255(inv * dB);
                            dA = A + Div255(inv * dA);
                        }
                        *dp = (dA << 24) | (dR << 16) | (dG << 8) | dB;
                    }
                }
                u.Next();
                vv.Next();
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
