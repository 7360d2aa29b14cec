#pragma once
#include <vector>

namespace engine {

// Mouse and touch become one pointer, in design coordinates (720 x 1280).
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    float x = 0;
    float y = 0;
};

class Input {
public:
    // The host queues events; the engine hands them out at the start of the frame.
    static void Queue(const PointerEvent& e);
    static std::vector<PointerEvent> TakeQueued();
    static void QueueBackKey();
    // True during the frame after the back key (Escape) was pressed.
    static bool backKeyDown();
    static void BeginFrame();   // moves queued key presses into this frame

    static bool pointerDown();
    static float pointerX();
    static float pointerY();
    // Only one pointer exists; the flag is kept so callers can switch it off.
    static bool multiTouchEnabled;
    static void Reset();

private:
    static void Track(const PointerEvent& e);
};

// Screen and device information the game reads.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int w, int h);
    // The top inset (notch) in pixels: 0 on a desktop unless set.
    static int safeAreaTop();
    static void SetSafeAreaTop(int px);
    // Keeping the screen awake and the target frame rate are recorded; the
    // desktop host paces frames by the target rate.
    static bool keepAwake;
    static int targetFrameRate;   // -1: the display's rate
    static int refreshRate();     // of the current display mode; 60 when unknown
    static void SetRefreshRate(int hz);
};

}  // namespace engine
