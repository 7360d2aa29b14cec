#pragma once
#include <string>

struct SDL_Renderer;

namespace phone {

// Draws text in a 5 x 7 block font, `px` design pixels per font pixel, in the
// renderer's current colour: the platform's screens (the test ad, the consent
// question, the leaderboard screen) do not use the game's fonts. Letters are
// drawn upper case; characters without a glyph leave a gap.
void DrawBlockText(SDL_Renderer* r, const std::string& s, float x, float y, float px, bool centred);
float BlockTextWidth(const std::string& s, float px);

}  // namespace phone
