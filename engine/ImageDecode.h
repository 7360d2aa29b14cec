#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

// Decodes image bytes that came from outside (downloads) under limits. Only
// PNG and JPEG are accepted; their dimensions are read from the header before
// any pixels are decoded, so a small file that would unpack into a huge
// picture is refused without allocating it.
class ImageDecode {
public:
    struct Limits {
        size_t maxBytes = 512 * 1024;
        int maxWidth = 1024;
        int maxHeight = 1024;
    };
    struct SurfaceDeleter { void operator()(SDL_Surface* s) const; };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

    // The decoded picture in ARGB8888, or null with the reason in `error`.
    static SurfacePtr Decode(std::string_view bytes, const Limits& limits, std::string* error = nullptr);
    // Width and height from a PNG or JPEG header; false when neither is found.
    static bool PeekSize(std::string_view bytes, int& width, int& height, std::string& format);
};

}  // namespace engine
