#pragma once
#include <optional>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

struct Png {
    // PNG bytes of a surface; nothing on failure.
    static std::optional<std::string> Encode(SDL_Surface* surface);
    static bool Save(SDL_Surface* surface, const std::string& file);
    // Reads the renderer's current target into a PNG file.
    static bool SaveRenderer(SDL_Renderer* renderer, const std::string& file);
};

}  // namespace engine
