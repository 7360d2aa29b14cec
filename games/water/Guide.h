#pragma once
#include <cstdint>

namespace WaterSort {

// The first-run tutorial over levels 1 and 2: which step shows next. Only the
// fact that it was started is stored, so it runs in one run at most.
class Guide {
public:
    static constexpr const char* _Key = "WaterSortGuide";

    Guide();

    int32_t _Step = 0;
    bool _OnGuide = false;

    // Shows step _Step and moves on; step 2 waits for level 2, step 8 ends it.
    void Update();
    // Ends it early (a step that cannot run).
    void End() { _OnGuide = false; }

    void OnGuide1();
    void OnGuide2();
    void OnGuide3();
    void OnGuide4();
    void OnGuide5();
    void OnGuide6();
    void OnGuide7();
    void OnGuide8();
};

}  // namespace WaterSort
