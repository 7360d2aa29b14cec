/*
 * Runs the theme shop window: a list whose page picks the kind (1 for tile faces, otherwise
 * backgrounds) and whose items show a sample, a lock and the current choice. A click either stores
 * an owned theme as the choice or sends a ThemeBuy message whose callback leads to Bought. Both
 * paths end in Redraw, which renders from ThemeData, so the data must be changed first. The board
 * itself is told about the new theme only when the window closes.
 */
#include "games/mahjong/Themewnd.h"

#include "framework/bus/Msg.h"
#include "framework/ui/GObjectExtension.h"
#include "games/mahjong/ThemeData.h"
#include "games/mahjong/UIMahjong.h"
#include "gui/Controller.h"
#include "gui/GComponent.h"
#include "gui/GList.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

namespace Mahjong {

namespace {
std::shared_ptr<gui::GComponent> com(const std::shared_ptr<gui::GComponent>& c, const char* n) {
    auto o = c ? c->GetChild(n) : nullptr;
    return o ? o->asCom() : nullptr;
}
std::string sample(int32_t set, const char* name) {
    return "ui://Mahjong/" + (set == 1 ? std::string(name) : std::to_string(set) + name);
}
}  // namespace

Themewnd::Themewnd() : life_(std::make_shared<Themewnd*>(this)) {}
// Callbacks hold a weak_ptr to this cell and test both the lock and the pointer inside, so one
// that fires after destruction does nothing.
Themewnd::~Themewnd() { *life_ = nullptr; }

void Themewnd::SetMahjong(const std::shared_ptr<gui::GComponent>& item, int32_t set) {
    const char* faces[2] = {"icon_36", "icon_38"};
    const char* names[2] = {"m1", "m2"};
    for (int i = 0; i < 2; ++i) {
        auto m = com(item, names[i]);
        auto font = com(m, "_Font");
        if (!font) continue;
        if (auto b = font->GetChild("b1"))
            b->SetIcon(set == 1 ? "ui://Mahjong/icon_ground" : "ui://Mahjong/icon_ground" + std::to_string(set));
        if (auto f = font->GetChild("icon")) f->SetIcon(sample(set, faces[i]));
    }
}

void Themewnd::SetBackground(const std::shared_ptr<gui::GComponent>& item, int32_t n) {
    if (auto icon = item ? item->GetChild("icon") : nullptr) icon->SetIcon("ui://Mahjong/ZT_icon" + std::to_string(n));
}

bool Themewnd::OnOpen() {
    auto wnd = _Wnd();
    std::weak_ptr<Themewnd*> life = life_;
    _Select = wnd->GetController("select");
    _List = wnd->GetChild("_List") ? wnd->GetChild("_List")->asList() : nullptr;
    _BuyEffect = com(wnd, "_BuyEffect");
    if (_BuyEffect) _BuyEffect->SetVisible(false);
    if (_List)
        _List->itemRenderer = [life](int i, const std::shared_ptr<gui::GObject>& item) {
            if (auto p = life.lock(); p && *p) (*p)->RenderItem(i, item);
        };
    if (_Select)
        _Select->onChanged().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->Redraw();
        });
    Redraw();
    return UIBase::OnOpen();
}

void Themewnd::Redraw() {
    if (!_List) return;
    const int32_t page = _Select ? _Select->selectedIndex() : 0;
    // Relies on the list running itemRenderer again when the count is set, even if the number is
    // unchanged.
    _List->SetNumItems(page == 0 ? 9 : 5);
}

void Themewnd::RenderItem(int32_t i, const std::shared_ptr<gui::GObject>& item) {
    auto c = item ? item->asCom() : nullptr;
    if (!c) return;
    const int32_t kind = _Select ? _Select->selectedIndex() : 0;
    const int32_t n = i + 1;
    if (auto t = c->GetController("type")) t->SetSelectedIndex(kind);
    // The page index doubles as the kind in ThemeData keys, so the order of the pages must match
    // the table.
    const int32_t current = kind == 1 ? ThemeData::_ImageID() : ThemeData::_BackgroudID();
    if (auto s = c->GetController("select")) s->SetSelectedIndex(n == current ? 1 : 0);
    if (kind == 1) SetMahjong(c, n);
    else SetBackground(c, n);
    if (auto lock = c->GetChild("_Lock")) lock->SetVisible(!ThemeData::IsBuy(kind, n));
    c->data = n;
    std::weak_ptr<Themewnd*> life = life_;
    // Items are rendered again on every Redraw; without this Clear the handlers would pile up and
    // one click would run ClickItem several times.
    item->onClick().Clear();
    item->onClick().Add([life, kind, n] {
        if (auto p = life.lock(); p && *p) (*p)->ClickItem(kind, n);
    });
}

void Themewnd::ClickItem(int32_t kind, int32_t n) {
    if (!ThemeData::IsBuy(kind, n)) {
        std::weak_ptr<Themewnd*> life = life_;
        Msg::Send(MsgID::ThemeBuy, n, kind, MsgCallback([life, kind, n] {
            if (auto p = life.lock(); p && *p && (*p)->_Exist()) (*p)->Bought(kind, n);
        }));
        return;
    }
    if (kind == 1) ThemeData::_ImageID(n);
    else ThemeData::_BackgroudID(n);
    Redraw();
}

void Themewnd::Bought(int32_t kind, int32_t n) {
    if (kind == 1) ThemeData::_ImageID(n);
    else ThemeData::_BackgroudID(n);
    // Must come before Redraw, because RenderItem asks IsBuy whether to show the lock.
    ThemeData::SetBuy(kind, n);
    if (_BuyEffect) {
        _BuyEffect->SetVisible(true);
        auto item = com(_BuyEffect, "_Item");
        if (item && item->GetController("type")) item->GetController("type")->SetSelectedIndex(kind);
        if (auto lock = item ? item->GetChild("_Lock") : nullptr) lock->SetVisible(false);
        if (kind == 1) SetMahjong(item, n);
        else SetBackground(item, n);
    }
    Redraw();
    std::weak_ptr<Themewnd*> life = life_;
    // The effect stays up for three seconds. The window may be closed or destroyed by then, hence
    // the checks before it is touched.
    gui::GTween::DelayedCall(3.0f)->OnComplete([life] {
        auto p = life.lock();
        if (!p || !*p || !(*p)->_Exist()) return;
        if ((*p)->_BuyEffect) (*p)->_BuyEffect->SetVisible(false);
        (*p)->Redraw();
    });
}

bool Themewnd::OnClose() {
    Msg::Send(MsgID::ChangeTheme);
    // Redraws the tiles on the board only if the face set differs from the one last applied.
    UIMahjong::RefreshTheme();
    return UIBase::OnClose();
}

void Themewnd::ChangeLge() { SetTitle("主题！"); }

}  // namespace Mahjong
