#include "games/mahjong/UIMahjong.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/theme/ThemeData.h"
#include "games/mahjong/model/MahjongTile.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GLoader.h"
#include "gui/GTween.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"

using Mahjong::MAHJONG_STATUS;

std::vector<UIMahjong*> UIMahjong::_Datas;
int32_t UIMahjong::_ImageID = 0;
uint32_t UIMahjong::_Generation = 0;

namespace {
constexpr float kPitchX = 95.0f;
constexpr float kHalf = 47.5f;
constexpr float kPitchY = 70.0f;
}  // namespace

UIMahjong::UIMahjong() { Build(); }

UIMahjong::~UIMahjong() {
    _Datas.erase(std::remove(_Datas.begin(), _Datas.end(), this), _Datas.end());
    if (_Com) _Com->Dispose();
}

void UIMahjong::Build() {
    if (_Com) _Com->Dispose();
    gen_ = _Generation;
    auto o = gui::UIPackage::CreateObject("Game", "UIMahjong");
    _Com = o ? o->asCom() : nullptr;
    if (!_Com) {
        engine::Log::Error("UIMahjong: component \"UIMahjong\" of package \"Game\" is missing");
        _Com = std::make_shared<gui::GComponent>();
    }
    _Com->SetTouchable(false);
    _Font = nullptr;
    _Body = nullptr;
    _Mask = nullptr;
    _Hint = _Select = nullptr;
    _SelectEffect = _HnitEffect = nullptr;
    if (auto f = _Com->GetChild("_Font")) {
        _Font = f->asButton();
        if (auto fc = f->asCom()) {
            if (auto b = fc->GetChild("b1")) _Body = b->asLoader();
            _Mask = fc->GetChild("_Mask");
            if (auto h = fc->GetChild("_Hint")) _Hint = h->asCom();
            if (auto s = fc->GetChild("_Select")) _Select = s->asCom();
        }
    }
    if (_Hint) _HnitEffect = _Hint->GetTransition("tran");
    if (_Select) _SelectEffect = _Select->GetTransition("tran");
    _Shake = _Com->GetTransition("tran");
    _SetID = 0;
    _Veiled = false;
}

UIMahjong* UIMahjong::Get() {
    auto* v = static_cast<UIMahjong*>(PoolsMgr::Get(PoolType::UIMahjong));
    if (!v) return nullptr;
    if (v->gen_ != _Generation || !v->_Com || v->_Com->isDisposed()) v->Build();
    v->lease_ = v->PoolLease();
    _Datas.push_back(v);
    v->Markers(MAHJONG_STATUS::NONE);
    return v;
}

void UIMahjong::BackToPool() { PoolsMgr::Reset(this, lease_); }

void UIMahjong::SetValue(const std::shared_ptr<gui::GComponent>& root, int32_t layer, int32_t x, int32_t y,
                         int32_t alignment) {
    _Layer = layer;
    _X = x;
    _Y = y;
    _Key = layer * 10000 + x * 100 + y;
    _SubID = alignment;
    SetValue(1.0f);
    _Com->SetVisible(true);
    if (root) root->AddChild(_Com);
}

void UIMahjong::SetValue(float scale) {
    _Com->SetScale(scale, scale);
    _Com->SetXY(_X * kPitchX + (_SubID == 1 ? kHalf : 0.0f), _Y * kPitchY);
}

std::string UIMahjong::FaceUrl(int32_t set, int32_t face, bool veiled) {
    char nn[8];
    std::snprintf(nn, sizeof nn, "%02d", std::clamp(face, 0, 99));
    std::string url = set == 1 ? "ui://Game/icon_" + std::string(nn) : "ui://Game/" + std::to_string(set) + "icon_" + nn;
    return veiled ? url + "_g" : url;
}

std::string UIMahjong::BodyUrl(int32_t set) {
    return set == 1 ? "ui://Game/icon_ground" : "ui://Game/icon_ground" + std::to_string(set);
}

void UIMahjong::SetID(int32_t face) {
    int32_t set = ThemeData::_ImageID();
    if (set < 1 || set > 5) set = 1;  // an unknown stored set draws the first one
    if (face == _UrlID && set == _SetID) return;
    _UrlID = face;
    _SetID = set;
    if (_Font) _Font->SetIcon(face > 0 ? FaceUrl(set, face, _Veiled) : "");
    if (_Body) _Body->SetURL(BodyUrl(set));
}

void UIMahjong::Markers(MAHJONG_STATUS status) {
    _status = status;
    const bool gray = status == MAHJONG_STATUS::GRAY;
    if (_Mask) _Mask->SetVisible(gray);
    // The veil is baked into a second picture of the face: most of a full
    // board is blocked, and one opaque picture draws far faster than a
    // translucent layer over each blocked tile.
    if (gray != _Veiled) {
        _Veiled = gray;
        if (_Font && _UrlID > 0) _Font->SetIcon(FaceUrl(_SetID, _UrlID, gray));
    }
    if (_Hint) _Hint->SetVisible(status == MAHJONG_STATUS::HINT);
    if (_Select) _Select->SetVisible(status == MAHJONG_STATUS::SELECT);
}

void UIMahjong::Show(const Mahjong::MahjongTile& tile) {
    SetID(tile._UrlID);
    const MAHJONG_STATUS was = _status;
    const MAHJONG_STATUS now = tile._STATUS();
    Markers(now);
    _Com->SetVisible(now != MAHJONG_STATUS::HIDE && now != MAHJONG_STATUS::BOOM);
    if (now == was) return;
    if (now == MAHJONG_STATUS::SELECT && _SelectEffect) _SelectEffect->Play();
    if (now == MAHJONG_STATUS::HINT && _HnitEffect) _HnitEffect->Play();
}

void UIMahjong::Shake() {
    if (_Shake && !_Shake->playing()) _Shake->Play();
}

Vector2 UIMahjong::GetMid() const {
    auto p = _Com->LocalToGlobal({kHalf, kPitchY});
    return {p.x, p.y};
}

Vector2 UIMahjong::GetPos() const {
    auto p = _Com->LocalToGlobal({0, 0});
    return {p.x, p.y};
}

void UIMahjong::RefreshTheme() {
    if (_ImageID == ThemeData::_ImageID()) return;
    for (UIMahjong* v : _Datas) {
        const int32_t face = v->_UrlID;
        v->_UrlID = -1;
        v->SetID(face);
    }
    _ImageID = ThemeData::_ImageID();
}

void UIMahjong::Reset() {
    if (_Com) {
        gui::GTween::Kill(_Com);
        if (_Shake) _Shake->Stop(true, false);
        _Com->SetVisible(false);
        _Com->SetScale(1, 1);
        _Com->RemoveFromParent();
    }
    Markers(MAHJONG_STATUS::NONE);
    _X = _Y = _Layer = _Key = -1;
    _Datas.erase(std::remove(_Datas.begin(), _Datas.end(), this), _Datas.end());
}

void UIMahjong::Dispose() {}
