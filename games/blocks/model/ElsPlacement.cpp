/*
 * Places the bonus text by limiting x first, then comparing that limited position with the praise
 * text.
 */
#include "games/blocks/model/ElsPlacement.h"

#include <cmath>

std::pair<float, float> ElsPlacement::PopupPos(float x, float y, int32_t lines, float stageWidth, float goodX,
                                               float goodY) {
    // With a stageWidth of 720, x = 600 becomes 540.
    if (x < 70.0f)
        x = 70.0f;
    else if (x > stageWidth - 180.0f)
        x = stageWidth - 180.0f;
    if (lines > 1 && std::fabs(x - goodX) < 90.0f && std::fabs(y - goodY) < 90.0f) y = goodY - 90.0f;
    return {x, y};
}
