/*
 * Draws one board tile from a pooled component. Get takes a view from the pool and lists it in
 * _Datas, SetValue places it on the grid, Show copies the model's face and status onto it, and
 * BackToPool returns it, with Reset undoing what the tile left behind. Face and set are cached in
 * _UrlID and _SetID so that icons are reloaded only on a change, and RefreshTheme walks _Datas to
 * switch the views in use to another set. Particle effects are created on first use and then kept
 * with the view.
 */
#include "games/mahjong/UIMahjong.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/particles/ParticleNode.h"
#include "framework/effects/GraphEffectHost.h"
#include "framework/bus/Msg.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/theme/ThemeData.h"
#include "games/mahjong/model/MahjongTile.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"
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
    // RefreshTheme walks _Datas through raw pointers, so a destroyed view must not stay listed.
    _Datas.erase(std::remove(_Datas.begin(), _Datas.end(), this), _Datas.end());
    if (_Com) _Com->Dispose();
}

// Runs in the constructor and again from Get when the view is stale. Each cached child pointer is
// reassigned, since the old ones belong to the disposed component.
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
    _FxGraph = std::dynamic_pointer_cast<gui::GGraph>(_Com->GetChild("fx"));
    _PengGraph = std::dynamic_pointer_cast<gui::GGraph>(_Com->GetChild("_PengFx"));
    _ParticleSys = nullptr;
    _PengSys = nullptr;
    // SetID works with sets 1 to 5, so 0 matches none of them and the next SetID fills the new
    // component even if the face number is the same as before.
    _SetID = 0;
    _Veiled = false;
}

UIMahjong* UIMahjong::Get() {
    auto* v = static_cast<UIMahjong*>(PoolsMgr::Get(PoolType::UIMahjong));
    if (!v) return nullptr;
    // A pooled view can outlive its component or the game run it was built in; either case gets a
    // fresh component before use.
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
    // Same layout as GameData::Key: layer 2, x 5, y 7 gives 20507.
    _Key = layer * 10000 + x * 100 + y;
    _SubID = alignment;
    // Reads _X, _Y and _SubID, so it has to follow the assignments above.
    SetValue(1.0f);
    _Com->SetVisible(true);
    if (root) root->AddChild(_Com);
}

void UIMahjong::SetValue(float scale) {
    _Com->SetScale(scale, scale);
    // An alignment of 1 moves the tile half a column right: x 3, y 2 lands at (332.5, 140), while
    // alignment 10 gives (285, 140).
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
        // Updated even when there is no face yet, so that a later SetID picks the right picture.
        _Veiled = gray;
        if (_Font && _UrlID > 0) _Font->SetIcon(FaceUrl(_SetID, _UrlID, gray));
    }
    if (_Hint) _Hint->SetVisible(status == MAHJONG_STATUS::HINT);
    if (_Select) _Select->SetVisible(status == MAHJONG_STATUS::SELECT);
}

void UIMahjong::Show(const Mahjong::MahjongTile& tile) {
    SetID(tile._UrlID);
    // Read before Markers, which overwrites _status; otherwise no change would be seen and no
    // effect would start.
    const MAHJONG_STATUS was = _status;
    const MAHJONG_STATUS now = tile._STATUS();
    Markers(now);
    _Com->SetVisible(now != MAHJONG_STATUS::HIDE && now != MAHJONG_STATUS::BOOM);
    if (now == was) return;
    if (now == MAHJONG_STATUS::SELECT && _SelectEffect) _SelectEffect->Play();
    if (now == MAHJONG_STATUS::HINT && _HnitEffect) _HnitEffect->Play();
    switch (now) {
        case MAHJONG_STATUS::SELECT: PlaySys(2, -1, -1); break;
        case MAHJONG_STATUS::HINT: PlaySys(1, -1, -1); break;
        // FLY runs children 0 and 1 together; -1 marks an unused slot.
        case MAHJONG_STATUS::FLY: PlaySys(0, 1, -1); break;
        case MAHJONG_STATUS::BOOM: break;
        default: RecycleSys(); break;
    }
}

namespace {
constexpr const char* kStatusFx = "Effect/prefabs/UIMahjong";
constexpr const char* kMatchFx = "Effect/prefabs/ParticalMatch";

std::shared_ptr<engine::ParticleNode> Host(const std::shared_ptr<gui::GGraph>& graph, const char* path) {
    if (!graph || !engine::Resources::Exists(path)) {
        static bool told = false;
        if (!told) engine::Log::Warning(std::string("UIMahjong: no effect \"") + path + "\"; tiles play without it");
        told = true;
        return nullptr;
    }
    std::shared_ptr<engine::ParticleNode> fx = engine::ParticleNode::Instantiate(path);
    // Tenths of a pixel in the tile's own space, which the board scales.
    fx->SetLocalScale(10, 10);
    GraphEffectHost::HostAtCentre(graph, fx);
    return fx;
}
}  // namespace

void UIMahjong::PlaySys(int32_t a, int32_t b, int32_t c) {
    if (a < 0 && b < 0 && c < 0) {
        RecycleSys();
        return;
    }
    if (!_ParticleSys) _ParticleSys = Host(_FxGraph, kStatusFx);
    if (!_ParticleSys) return;
    _ParticleSys->SetActive(true);
    for (int32_t i = 0; i < 3; ++i) {
        engine::ParticleNode* n = _ParticleSys->child(static_cast<size_t>(i));
        if (!n) continue;
        if (i == a || i == b || i == c) {
            n->SetActive(true);
            n->Play();
        } else {
            // Stopping alone may leave live particles behind, so they are cleared before the child
            // is hidden.
            n->Stop();
            n->Clear();
            n->SetActive(false);
        }
    }
}

void UIMahjong::RecycleSys() {
    if (!_ParticleSys) return;
    _ParticleSys->Stop();
    _ParticleSys->Clear();
    _ParticleSys->SetActive(false);
}

void UIMahjong::MatchPeng() {
    Msg::PlaySound("mahjong_麻将对对碰");
    if (!_PengSys) _PengSys = Host(_PengGraph, kMatchFx);
    if (!_PengSys) return;
    _PengSys->SetActive(true);
    // Drops what remains of an earlier burst so that this one starts afresh.
    _PengSys->Clear();
    _PengSys->Play();
}

void UIMahjong::Shake() {
    // A shake already running is left to finish rather than restarted.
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
        // No drawn face has this number, so SetID gets past its early return and sets the icon and
        // body again.
        v->_UrlID = -1;
        v->SetID(face);
    }
    // Stored after the loop, so later calls return at once until the choice changes. It starts at
    // 0, which makes the first call with a set of 1 or more redraw the views.
    _ImageID = ThemeData::_ImageID();
}

void UIMahjong::Reset() {
    if (_Com) {
        // Tweens go first, or one still running could move the component after it has been handed
        // to another tile.
        gui::GTween::Kill(_Com);
        if (_Shake) _Shake->Stop(true, false);
        _Com->SetVisible(false);
        _Com->SetScale(1, 1);
        _Com->RemoveFromParent();
    }
    // Also swaps a veiled face back to its plain picture. _UrlID and _SetID are kept, so reuse
    // with the same face and set needs no reload.
    Markers(MAHJONG_STATUS::NONE);
    RecycleSys();
    _X = _Y = _Layer = _Key = -1;
    _Datas.erase(std::remove(_Datas.begin(), _Datas.end(), this), _Datas.end());
}

void UIMahjong::Dispose() {}
