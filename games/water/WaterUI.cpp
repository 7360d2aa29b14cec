/*
 * Draws one unit of liquid from a still body and an animated surface, and recycles it through a
 * pool. Get takes a unit, builds its component if needed and places it with Refash. A fill starts
 * with CtrlWaterFull and grows by repeated AddWater calls; a drain is a tween started by
 * CtrlWaterZore that ends with colour 0. Reset stops the tween and detaches the component. The
 * full surface height is static, so all units share it.
 */
#include "games/water/WaterUI.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/pools/PoolsMgr.h"
#include "games/water/model/BottleColorManager.h"
#include "gui/Controller.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/GMovieClip.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/UIPackage.h"

namespace WaterSort {

namespace {
gui::Color ToGui(const WaterColor& c) { return gui::Color{c.r, c.g, c.b, c.a}; }
}  // namespace

WaterUI::WaterUI() = default;
WaterUI::~WaterUI() {
    // The tween's completion callback holds a raw this, so the tween must not outlive the unit.
    if (drain_) drain_->Kill();
}

void WaterUI::Make() {
    // The component survives the trip through the pool and is rebuilt only after it was disposed.
    if (_Img && !_Img->isDisposed()) return;
    auto obj = gui::UIPackage::CreateObject("WaterSort", "Water");
    _Img = obj ? obj->asCom() : nullptr;
    if (!_Img) {
        engine::Log::Error("water sort: the package lacks the unit component \"Water\"");
        return;
    }
    _Img->fairyBatching = false;
    _Img->SetTouchable(false);
    // The pivot is also the anchor: the unit's position is the middle of its top edge, while body
    // and surface below are anchored at their bottom and so grow upwards.
    _Img->SetPivot(0.5f, 0, true);
    if (auto c = _Img->GetChild("img")) _ImgDesc = c->asImage();
    if (auto c = _Img->GetChild("imging")) _Imging = c->asMovieClip();
    _Pull = _Img->GetController("Pull");
    if (_ImgDesc) _ImgDesc->SetPivot(0.5f, 1, true);
    if (_Imging) _Imging->SetPivot(0.5f, 1, true);
}

WaterUI* WaterUI::Get(const std::shared_ptr<gui::GComponent>& parent, int32_t colour, Vector2 pos, float height,
                      float width) {
    auto* w = dynamic_cast<WaterUI*>(PoolsMgr::Get(PoolType::WaterUI));
    if (!w) return nullptr;
    w->Make();
    // The unit is returned even without a component, so callers can meet a null _Img.
    if (!w->_Img) return w;
    w->width_ = width;
    // Reset leaves colour 0 behind; -1 makes Refash apply the colour even when the new one is 0 as
    // well.
    w->color_index = -1;
    if (parent) parent->AddChild(w->_Img);
    w->Refash(colour, pos, height);
    return w;
}

void WaterUI::Refash(int32_t colour, Vector2 pos, float height) {
    height_ = height;
    if (colour != color_index) {
        color_index = colour;
        _RealColor = colour;
        ChangeColor(colour);
    }
    _RealColor = colour;
    if (_Img) {
        _Img->SetXY(pos.x, pos.y);
        _Img->SetSize(width_, height);
    }
    // Written for all units by the latest Refash. A height of 60 gives a full surface of about
    // 100.
    _ImgingHeight = effect_normal_sp * height;
    ResetImgDesc();
}

void WaterUI::RefashData(int32_t colour) {
    // A drain still running would otherwise finish later and turn the new colour back to 0.
    if (drain_) drain_->Kill();
    if (colour != color_index) {
        color_index = colour;
        ChangeColor(colour);
    }
    _RealColor = colour;
    NormalWaterEffect();
    ResetImgDesc();
}

// Applies the colour but leaves color_index to the callers. Id 0 and an unknown id both make the
// unit invisible, and only the unknown one is logged.
void WaterUI::ChangeColor(int32_t id) {
    const BottleColor* row = BottleColorManager::GetSingleData(id);
    gui::Color c = row ? ToGui(row->GetColor()) : gui::Color::Clear();
    const bool shown = row && row->ID != 0;
    if (!row && id != 0) engine::Log::Error("water sort: no colour row " + std::to_string(id));
    if (_ImgDesc) {
        _ImgDesc->SetColor(c);
        _ImgDesc->SetAlpha(shown ? 1.0f : 0.0f);
    }
    if (_Imging) {
        _Imging->SetColor(c);
        _Imging->SetAlpha(shown ? 1.0f : 0.0f);
    }
    NormalWaterEffect();
}

void WaterUI::SetImging(float h) {
    imgingH_ = h;
    // The surface is measured in effect_normal_sp unit heights; on screen it
    // covers the unit from its bottom up to the level reached.
    if (_Imging) _Imging->SetSize(width_, std::min(height_ + 1, h / effect_normal_sp));
}

float WaterUI::BodyHeight() const { return _ImgDesc ? _ImgDesc->height() : 0; }

void WaterUI::ResetImgDesc() {
    if (_ImgDesc) {
        _ImgDesc->SetSize(width_, height_ + 1);
        _ImgDesc->SetXY(width_ * 0.5f, height_);
    }
    if (_Imging) _Imging->SetXY(width_ * 0.5f, height_);
    SetImging(_ImgingHeight);
}

void WaterUI::NormalWaterEffect() {
    if (_Pull) _Pull->SetSelectedIndex(0);
}

void WaterUI::PourWaterEffect(int32_t dir) {
    if (_Pull) _Pull->SetSelectedIndex(1);
    // The direction is used as the horizontal scale, so -1 mirrors the surface and 1 shows it as
    // drawn.
    if (_Imging) _Imging->SetScale(static_cast<float>(dir), 1);
}

void WaterUI::CtrlWaterFull(int32_t colour) {
    if (drain_) drain_->Kill();
    if (_ImgDesc) _ImgDesc->SetSize(width_, 0);
    if (_Imging) _Imging->SetInterval(0.033f);
    SetImging(0);
    color_index = colour;
    _RealColor = colour;
    ChangeColor(colour);
    // Must follow ChangeColor, which ends by switching back to the normal look.
    PourWaterEffect(1);
}

void WaterUI::AddWater(float v) {
    // v is in screen height. At unit height 60, adding 30 to an empty unit raises the level to
    // about 50, drawn 30 high, and the body to 30 * 0.78 = 23.4.
    SetImging(imgingH_ + effect_normal_sp * v);
    // The body rises under the moving surface, leaving its crest in view.
    if (_ImgDesc) _ImgDesc->SetSize(width_, std::min(height_ + 1, imgingH_ / effect_normal_sp * 0.78f));
    // Once past the full mark, the overshoot is dropped: ResetImgDesc sets the surface to exactly
    // full and the body to its resting size.
    if (imgingH_ > _ImgingHeight) {
        NormalWaterEffect();
        ResetImgDesc();
    }
}

void WaterUI::CtrlWaterZore(float h, float time, float delay) {
    if (_Imging) _Imging->SetInterval(0.033f);
    if (!_ImgDesc) return;
    if (drain_) drain_->Kill();
    drain_ = _ImgDesc->TweenResize({width_, h}, time);
    drain_->SetEase(gui::EaseType::Linear)->SetDelay(delay);
    // Whatever h was, the unit ends as colour 0. The body gets its full size back but is
    // transparent by then, so nothing flashes up.
    drain_->OnComplete([this] {
        drain_ = nullptr;
        color_index = 0;
        _RealColor = 0;
        ChangeColor(0);
        NormalWaterEffect();
        ResetImgDesc();
    });
}

void WaterUI::Reset() {
    if (drain_) {
        drain_->Kill();
        drain_ = nullptr;
    }
    if (color_index != 0) {
        color_index = 0;
        _RealColor = 0;
        ChangeColor(0);
    }
    ResetImgDesc();
    // Only detached, not disposed, so that the next Get can reuse the component.
    if (_Img) _Img->RemoveFromParent();
}

}  // namespace WaterSort
