#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"
#include "games/water/model/Bottle.h"
#include "games/water/model/WaterLayout.h"

namespace gui {
class GComponent;
class GObject;
class GTweener;
}  // namespace gui

namespace WaterSort {

class DefinePanel;
class DrawLine;
class WaterUI;

// One bottle on the board: its skin's component with four unit views, the
// lift, the pour (carry, tilt about the lip, stream, drain) and the fill.
class DefineUI : public IPool {
public:
    DefineUI();
    ~DefineUI() override;

    // Per skin: stream width, drained height, lip position (fractions of the
    // bottle's width and height) and the tilt by filled units 0 to 4.
    static inline std::array<float, 6> _LineWidth{5, 6, 6, 6, 6, 6};
    static inline std::array<float, 6> _ZoreHeight{30, 30, 15, 0, 10, 15};
    static inline std::array<float, 6> _OffSetY{0.02f, 0, 0.01f, 0.015f, 0, 0.015f};
    static inline std::array<float, 6> _OffSetX{0, 0.22f, 0.05f, 0.3f, 0.3f, 0.25f};
    static inline std::array<std::array<float, 5>, 6> _RotateLv{{{90, 81, 78, 69, 36},
                                                                 {95, 85, 83, 80, 60},
                                                                 {90, 83, 82, 75, 60},
                                                                 {95, 87, 85, 80, 70},
                                                                 {95, 85, 83, 81, 66},
                                                                 {90, 86, 85, 82, 70}}};
    // Fill speed: one unit height per 500 ms.
    static inline float _WaterSp = 0;

    static DefineUI* Get(DefinePanel* panel, const std::shared_ptr<gui::GComponent>& root, Vector2 pos, int32_t x,
                         int32_t y, const Bottle::Units& units, ScreenPos screen);

    std::shared_ptr<gui::GComponent> _Box, _BoxRoot;
    std::shared_ptr<gui::GObject> _Top, _BottomPoint, _BottomPoint2, _EndPoint1, _EndPoint2;
    std::shared_ptr<gui::GObject> _Arrow, _BigArrow;
    int32_t _BottleType = -1;
    std::vector<WaterUI*> _Waters;
    std::array<Vector2, 4> _Pos{};
    Vector2 _StartXY, _OffPivot;
    float _PivotX = 0;
    float _WaterHeight = 0;
    int32_t _Dir = 1;
    int32_t _Poureding = 0;
    int32_t _PullWaterNum = 0;
    ScreenPos _ScreenPos = ScreenPos::Left;
    int32_t _TileX = 0, _TileY = 0;
    DrawLine* _DrawLine = nullptr;
    std::shared_ptr<gui::GComponent> _PanelRoot;
    DefinePanel* _Panel = nullptr;

    void RefashTheme(const std::shared_ptr<gui::GComponent>& root, Vector2 pos, int32_t x, int32_t y,
                     const Bottle::Units& units, ScreenPos screen);
    void RefashData(const Bottle& bottle);
    void Select();
    void DisSelect();
    // Pours onto target; returns the new selection (the target, after an
    // illegal pour that lifts it) or none.
    DefineUI* Pour(DefineUI* target);
    int32_t GetDir(const DefineUI* target) const;
    // The pour rule on the colours shown.
    bool CanPour(const DefineUI* target) const;
    void CheckOver();
    void OnUpdate(int32_t tick);
    Vector2 _TouchXY() const;
    int32_t _Vacancy() const;
    int32_t TopWater() const;
    int32_t TopWaterSameNum() const;
    int32_t TopWaterSlot() const;
    void AddWater(int32_t colour, int32_t num);
    void ResetRealColor(int32_t num);
    void Rotate(float v, float time);
    void DrawingLine(DefineUI* target, int32_t colour);
    void SetNormalWater();
    float ZoreHeight() const;
    float GetRotateLv(int32_t filled) const;
    Bottle::Units RealColors() const;
    Bottle::Units ShownColors() const;
    void ShowArrow(bool on);
    void ShowBigArrow(bool on);

    PoolType _PoolType() const override { return PoolType::DefineUI; }
    void Reset() override;
    void Dispose() override {}
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

private:
    void Track(const std::shared_ptr<gui::GTweener>& t);
    void KillTweens();
    void SetPourPivot(float px, float py);
    void PourStream(DefineUI* target, int32_t colour, int32_t amount, int32_t slot);
    void PourEnd(DefineUI* target);
    float BoxScale() const;
    std::vector<std::shared_ptr<gui::GTweener>> tweens_;
    // Renewed at every lease: callbacks of an earlier use find it gone.
    std::shared_ptr<int> life_;
    bool reseted_ = false;
};

}  // namespace WaterSort
