#pragma once
#include <string>

namespace gui {

// The pixel size of a PNG or SVG file read from its header, without decoding
// or rasterising it. False when the size cannot be told that way (another
// format, units other than pixels, a malformed header): load the image then.
bool ReadImageSize(const std::string& file, int& w, int& h);

}  // namespace gui
