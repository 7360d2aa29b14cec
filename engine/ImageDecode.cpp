/*
 * Turns PNG or JPEG bytes into an ARGB8888 surface, with the cheap checks first. Decode tests the
 * byte count, then PeekSize reads the dimensions straight from the header, and only a picture
 * within the limits reaches SDL_image. The decoded size is then compared with the header before
 * the pixels are converted. Each failure returns a null pointer and, if the caller asked, a
 * reason.
 */
#include "engine/ImageDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

namespace engine {

namespace {
// Reads a big-endian number; the caller checks the bounds. Each char passes through uint8_t
// because a signed char of 0xFF would otherwise widen to 0xFFFFFFFF and spoil the higher bytes.
uint32_t be32(std::string_view b, size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8) | static_cast<uint8_t>(b[at + 3]);
}
uint32_t be16(std::string_view b, size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 8) | static_cast<uint8_t>(b[at + 1]);
}

bool pngSize(std::string_view b, int& w, int& h) {
    static const char sig[] = "\x89PNG\r\n\x1a\n";
    // The signature fills bytes 0 to 7, the chunk length 8 to 11, the name IHDR 12 to 15, the
    // width 16 to 19 and the height 20 to 23, hence the minimum of 24.
    if (b.size() < 24 || b.compare(0, 8, std::string_view(sig, 8)) != 0 || b.compare(12, 4, "IHDR") != 0) return false;
    uint32_t ww = be32(b, 16), hh = be32(b, 20);
    // A larger value would not fit in int and could come out negative.
    if (ww > 0x7fffffff || hh > 0x7fffffff) return false;
    w = static_cast<int>(ww);
    h = static_cast<int>(hh);
    return true;
}

// Walks the JPEG markers up to the first start-of-frame.
bool jpegSize(std::string_view b, int& w, int& h) {
    if (b.size() < 4 || static_cast<uint8_t>(b[0]) != 0xFF || static_cast<uint8_t>(b[1]) != 0xD8) return false;
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<uint8_t>(b[at]) != 0xFF) return false;
        uint8_t marker = static_cast<uint8_t>(b[at + 1]);
        // 0xFF may be repeated as padding before a marker, so step one byte and look again.
        if (marker == 0xFF) { ++at; continue; }
        // These markers stand alone with no length field; reading one would take the next marker
        // for a length.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { at += 2; continue; }
        uint32_t len = be16(b, at + 2);
        // The length counts its own two bytes, so anything below 2 is malformed.
        if (len < 2) return false;
        // C4, C8 and CC lie within the range but are not frame headers (C4, for one, holds Huffman
        // tables), so they are skipped like other segments.
        bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            // From the marker come two marker bytes, two of length, one of precision, then height
            // and width of two each: nine in all, with height first.
            if (at + 9 > b.size()) return false;
            h = static_cast<int>(be16(b, at + 5));
            w = static_cast<int>(be16(b, at + 7));
            return true;
        }
        // The two marker bytes are not part of the length: a segment at 2 with length 16 leads to
        // the next marker at 20.
        at += 2 + len;
    }
    return false;
}
}  // namespace

void ImageDecode::SurfaceDeleter::operator()(SDL_Surface* s) const {
    if (s) SDL_FreeSurface(s);
}

bool ImageDecode::PeekSize(std::string_view bytes, int& width, int& height, std::string& format) {
    if (pngSize(bytes, width, height)) { format = "PNG"; return true; }
    if (jpegSize(bytes, width, height)) { format = "JPEG"; return true; }
    return false;
}

ImageDecode::SurfacePtr ImageDecode::Decode(std::string_view bytes, const Limits& limits, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return SurfacePtr();
    };
    if (bytes.empty()) return fail("no bytes");
    // Checked before anything reads the content.
    if (bytes.size() > limits.maxBytes)
        return fail(std::to_string(bytes.size()) + " bytes, over the limit of " + std::to_string(limits.maxBytes));
    int w = 0, h = 0;
    std::string format;
    if (!PeekSize(bytes, w, h, format)) return fail("not a PNG or JPEG image");
    if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight)
        return fail(format + " of " + std::to_string(w) + "x" + std::to_string(h) + ", over the limit of " +
                    std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight));
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail(SDL_GetError());
    // The 1 hands the stream to SDL_image, which closes it on success and on failure, so it is not
    // freed here.
    SDL_Surface* raw = IMG_LoadTyped_RW(rw, 1, format == "PNG" ? "PNG" : "JPG");
    if (!raw) return fail(std::string("cannot decode: ") + IMG_GetError());
    // The header may lie; the decoded picture is what counts.
    if (raw->w != w || raw->h != h) {
        SDL_FreeSurface(raw);
        return fail("decoded size differs from the header");
    }
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    // The conversion made a separate surface, so the decoded one is released whether or not the
    // conversion worked.
    SDL_FreeSurface(raw);
    if (!conv) return fail(SDL_GetError());
    return SurfacePtr(conv);
}

}  // namespace engine
