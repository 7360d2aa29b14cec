#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/bus/Vector2.h"

namespace gui { class GComponent; class Transition; }

// The one tutorial hand and tap ripple of the app. Chains of moves and taps
// remember the generation they started in; Stop starts a new one, so every
// pending step of every chain does nothing from then on.
class Finger {
public:
    static inline std::string _PkgName = "UtilsPkg";
    static inline std::shared_ptr<gui::GComponent> _Yindao;  // the hand, "Guide"
    static inline std::shared_ptr<gui::Transition> _Dianji1, _Dianji2, _Dianji3;
    static inline std::shared_ptr<gui::GComponent> _Quan;    // the ripple, "fasan"
    static inline std::shared_ptr<gui::Transition> _QuanTx;
    static inline int32_t _GuideIndex = 0;
    static inline bool isStop = false;

    // Taps at start (toolkit root pixels) _PlayCount times; callback after every tap.
    static void OnTouch(Vector2 start, std::function<void()> callback, int32_t _PlayCount, int32_t _DianjiType);
    // Taps at start, drags to end in duration seconds, count times in all.
    static void OnTouchMove(Vector2 start, Vector2 end, float duration, int32_t count, bool isStart,
                            int32_t dianji_type);
    static void PlayQuanTx(Vector2 xy);
    static void Stop();

private:
    static bool Ready();
    static void MakeQuan();
    static void TapDone(Vector2 start, const std::function<void()>& callback, int32_t n, int32_t g);
};
