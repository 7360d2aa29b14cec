#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"

namespace gui {
class Controller;
class GComponent;
class GImage;
class GMovieClip;
class GTweener;
}  // namespace gui

namespace WaterSort {

// One unit of liquid in a bottle view: the colour body ("img") and the moving
// surface ("imging") shown while it fills or pours. The body stands on the
// unit's bottom, so a draining unit empties towards the bottle's mouth.
class WaterUI : public IPool {
public:
    WaterUI();
    ~WaterUI() override;

    static constexpr float effect_normal_sp = 1.6666666f;
    // A full surface, in the surface's own measure (effect_normal_sp unit heights).
    static inline float _ImgingHeight = 96;

    static WaterUI* Get(const std::shared_ptr<gui::GComponent>& parent, int32_t colour, Vector2 pos, float height,
                        float width);

    int32_t color_index = -1;
    int32_t _RealColor = 0;
    std::shared_ptr<gui::GComponent> _Img;
    std::shared_ptr<gui::GImage> _ImgDesc;
    std::shared_ptr<gui::GMovieClip> _Imging;
    std::shared_ptr<gui::Controller> _Pull;

    void Refash(int32_t colour, Vector2 pos, float height);
    void RefashData(int32_t colour);
    void ChangeColor(int32_t id);
    void ResetImgDesc();
    void NormalWaterEffect();
    void PourWaterEffect(int32_t dir);
    void CtrlWaterFull(int32_t colour);
    void AddWater(float v);
    // Drains to height h over time, after delay seconds.
    void CtrlWaterZore(float h, float time, float delay = 0);
    bool _FullWater() const { return imgingH_ >= _ImgingHeight - 0.001f; }
    float ImgingHeight() const { return imgingH_; }
    float BodyHeight() const;

    PoolType _PoolType() const override { return PoolType::WaterUI; }
    void Reset() override;
    void Dispose() override {}
    bool _Reseted() const override { return reseted_; }
    void _Reseted(bool value) override { reseted_ = value; }

private:
    void Make();
    void SetImging(float h);
    float height_ = 0, width_ = 0;
    float imgingH_ = 0;
    std::shared_ptr<gui::GTweener> drain_;
    bool reseted_ = false;
};

}  // namespace WaterSort
