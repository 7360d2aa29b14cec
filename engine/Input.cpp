/*
 * Holds the pointer, back key and screen state in file-level variables shared by the whole
 * program. Events wait in a queue until TakeQueued empties it, and key presses wait in a counter
 * until BeginFrame.
 */
#include "engine/Input.h"

namespace engine {

namespace {
std::vector<PointerEvent> gQueue;
int gBackQueued = 0;
bool gBackThisFrame = false;
bool gDown = false;
float gX = 0, gY = 0;
int gW = 720, gH = 1280, gTop = 0, gRefresh = 60;
}  // namespace

bool Input::multiTouchEnabled = true;
bool Screen::keepAwake = false;
int Screen::targetFrameRate = -1;

void Input::Queue(const PointerEvent& e) { gQueue.push_back(e); }

std::vector<PointerEvent> Input::TakeQueued() {
    std::vector<PointerEvent> out;
    // The swap leaves the shared queue empty, so events queued while this batch is being handled
    // wait for the next one.
    out.swap(gQueue);
    // The pointer state ends up at the last event of the batch: after a tap taken whole,
    // pointerDown() is already false.
    for (auto& e : out) Track(e);
    return out;
}

void Input::Track(const PointerEvent& e) {
    gX = e.x;
    gY = e.y;
    if (e.type == PointerEvent::Type::Down) gDown = true;
    if (e.type == PointerEvent::Type::Up) gDown = false;
}

void Input::QueueBackKey() { ++gBackQueued; }
bool Input::backKeyDown() { return gBackThisFrame; }
void Input::BeginFrame() {
    // Several presses queued before one frame count as a single press.
    gBackThisFrame = gBackQueued > 0;
    gBackQueued = 0;
}
bool Input::pointerDown() { return gDown; }
float Input::pointerX() { return gX; }
float Input::pointerY() { return gY; }
// The last pointer position and the screen values are kept.
void Input::Reset() {
    gQueue.clear();
    gBackQueued = 0;
    gBackThisFrame = false;
    gDown = false;
    multiTouchEnabled = true;
}

int Screen::width() { return gW; }
int Screen::height() { return gH; }
void Screen::SetSize(int w, int h) { gW = w; gH = h; }
int Screen::safeAreaTop() { return gTop; }
void Screen::SetSafeAreaTop(int px) { gTop = px < 0 ? 0 : px; }
int Screen::refreshRate() { return gRefresh; }
void Screen::SetRefreshRate(int hz) { gRefresh = hz > 0 ? hz : 60; }

}  // namespace engine
