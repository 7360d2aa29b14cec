/*
 * Runs the game chooser: finds its controls, shows how far each entry is from unlocking, and turns
 * a tap into the message that opens a game. OnOpen wires the buttons and fills three lists that
 * share the entry's index; OnShow asks for the level again and Refash redraws the locks from it. A
 * tap goes through OnEntry, which either refuses with a floating note or sends the game's message
 * and calls Mark to hide the window. Callbacks that may outlive the window reach it through life_.
 */
#include "shell/main/MainWnd.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/effects/NotePlate.h"
#include "framework/game/GameCtrl.h"
#include "framework/lang/MutilLge.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/util/StringFormat.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "framework/ui/GObjectExtension.h"
#include "framework/ui/UIRoot.h"
#include "gui/GComponent.h"
#include "gui/GGraph.h"
#include "gui/GImage.h"
#include "gui/GProgressBar.h"
#include "gui/GRoot.h"
#include "gui/GTextField.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "services/ranking/GameServicesIds.h"
#include "shell/exp/ExpManager.h"
#include "shell/misc/DataLogWnd.h"
#include "shell/online/OnlineBtn.h"
#include "shell/online/SignWnd.h"

namespace {
const char* const kLastStatusKey = "lastStatus";

// A message that nobody answers reads as 0.
int32_t askInt(MsgID id) {
    IMsgRst* r = Msg::Send(id);
    return r ? r->_I() : 0;
}

float askFloat(MsgID id) {
    IMsgRst* r = Msg::Send(id);
    return r ? r->_F() : 0.0f;
}

// The localised format, or the key itself, filled with the arguments.
template <class... Args>
std::string localFormat(const std::string& key, const Args&... args) {
    auto s = MutilLge::GetValue(key);
    return StringFormat::Format(s && !s->empty() ? *s : key, args...);
}
}  // namespace

// The hook is built on the first call, so it can be filled in at any time, even during static
// initialisation.
std::function<bool()>& MainWnd::MahjongIsGuide() {
    static std::function<bool()> hook;
    return hook;
}

// life_ points back at the window. Delayed callbacks keep only a weak reference to it, so they can
// tell whether the window is still there.
MainWnd::MainWnd() : life_(std::make_shared<MainWnd*>(this)) {}
// Covers a callback that has already locked life_: it finds null instead of a dead window.
MainWnd::~MainWnd() { *life_ = nullptr; }

// Looks up the controls by name and wires them. A control the package lacks stays null and is
// skipped, here and wherever it is used later.
bool MainWnd::OnOpen() {
    _CurLv = askInt(MsgID::GetLv);
    auto wnd = _Wnd();
    std::weak_ptr<MainWnd*> life = life_;
    auto button = [&](const char* name) -> std::shared_ptr<gui::GButton> {
        auto o = wnd->GetChild(name);
        return o ? o->asButton() : nullptr;
    };
    auto sendOnClick = [&](const std::shared_ptr<gui::GButton>& b, std::function<void()> send) {
        if (b) b->onClick().Add([send = std::move(send)] { send(); });
    };

    _ShopBtn = button("_ShopBtn");
    sendOnClick(_ShopBtn, [] { Msg::Send(MsgID::OpenShop); });
    _TaskBtn = button("_TaskBtn");
    // Opened from here, so closing the task window resumes no game.
    sendOnClick(_TaskBtn, [] { Msg::Send(MsgID::OpenTaskWnd, 1); });
    _Redstatus = _TaskBtn ? _TaskBtn->GetController("redstatus") : nullptr;
    sendOnClick(button("_SettingBtn"), [] { Msg::Send(MsgID::OpenSettingWnd); });
    _ExpLv = button("_LvBtn");
    _ExpBar = nullptr;
    if (_ExpLv)
        if (auto bar = _ExpLv->GetChild("bar")) _ExpBar = bar->asProgress();
    sendOnClick(_ExpLv, [] { Msg::Send(MsgID::OpenSourcePhb); });
    sendOnClick(button("_ChengjiuBtn"), [] { Msg::Send(MsgID::OpenChengjiu); });
    sendOnClick(button("_ExitBtn"), [] { Msg::Send(MsgID::OpenExitWnd); });
    auto online = button("_OnlineTimeBtn");
    // The countdown is rebuilt on each open, because it belongs to the button just looked up.
    _OnlineBtn = online ? std::make_unique<OnlineBtn>(online) : nullptr;
    SignWnd::InitSign();
    sendOnClick(button("_LogBtn"), [life] {
        auto p = life.lock();
        if (!p || !*p) return;
        MainWnd* self = *p;
        if (!self->_DataLogWnd) self->_DataLogWnd = std::make_unique<DataLogWnd>();
        self->_DataLogWnd->Open();
    });

    // The loop below appends six entries each time the window opens, so the lists must start
    // empty.
    _UnlockStatus.clear();
    _LastStatus.clear();
    _LockImgs.clear();
    auto panel = wnd->GetChild("_Panel");
    auto panelCom = panel ? panel->asCom() : nullptr;
    for (int32_t i = 0; i < 6; ++i) {
        auto entry = panelCom ? panelCom->GetChild(std::to_string(i)) : nullptr;
        auto com = entry ? entry->asCom() : nullptr;
        if (!com) {
            engine::Log::Error("MainWnd: no entry button \"" + std::to_string(i) + "\" in _Panel");
            // Nulls keep the three lists aligned: index i has to stay entry i even when a button
            // is missing.
            _UnlockStatus.push_back(nullptr);
            _LastStatus.push_back(nullptr);
            _LockImgs.push_back(nullptr);
            continue;
        }
        _UnlockStatus.push_back(com->GetController("_Lock"));
        auto img = com->GetChild("_LockImg");
        _LockImgs.push_back(img ? img->asImage() : nullptr);
        _LastStatus.push_back(com->GetController("_LastStatus"));
        com->data = i;
        com->onClick().Add([life, i] {
            if (auto p = life.lock(); p && *p) (*p)->OnEntry(i);
        });
    }

    // -1 means that no game was entered yet. The value comes from storage, so its range is checked
    // before it is used as an index.
    int32_t last = PlayerPrefsMgr::GetInt(kLastStatusKey, -1);
    if (last >= 0 && last < 6 && _LastStatus[static_cast<size_t>(last)])
        _LastStatus[static_cast<size_t>(last)]->SetSelectedIndex(1);

    Refash();
    return UIBase::OnOpen();
}

// The cover shrinks as experience grows. With needs of 10 a level, an entry for level 4 sums
// levels 1 to 3 to 30; a total of 15 leaves 1 - 15 / 30 = 0.5 covered. The lock page follows
// _CurLv, which the caller has to refresh first.
void MainWnd::Refash() {
    IMsgRst* r = Msg::Send(MsgID::GetExpInt);
    double total = r ? r->_I() : 0;
    for (size_t i = 0; i < _LockImgs.size() && i < _Unlocks.size(); ++i) {
        int32_t need = _Unlocks[i];
        if (_LockImgs[i]) {
            // An entry that needs no level sums nothing: it shows no fill.
            int32_t sum = ExpManager::GetSumExp(need - 1);
            _LockImgs[i]->SetFillAmount(sum > 0 ? static_cast<float>(1.0 - total / sum) : 0.0f);
        }
        if (i < _UnlockStatus.size() && _UnlockStatus[i]) _UnlockStatus[i]->SetSelectedIndex(_CurLv < need ? 1 : 0);
    }
}

bool MainWnd::OnShow() {
    // The level may have risen while a game was on screen, and Refash below compares against it.
    _CurLv = askInt(MsgID::GetLv);
    if (_ExpLv) _ExpLv->SetTitle(std::to_string(_CurLv));
    if (_ExpBar) {
        // GetExp answers a fraction of the current level's need, so the bar runs from 0 to 1.
        _ExpBar->SetMax(1);
        _ExpBar->SetValue(askFloat(MsgID::GetExp));
    }
    Refash();
    return UIBase::OnShow();
}

void MainWnd::ChangeLge() {
    UIBase::ChangeLge();
    // Each game's tile carries its name.
    static const char* const kTileNames[] = {"骰子", "倒水", "方块", "麻将", "敬请期待"};
    auto panel = _Wnd() ? _Wnd()->GetChild("_Panel") : nullptr;
    if (auto com = panel ? panel->asCom() : nullptr)
        for (int32_t k = 0; k < 5; ++k)
            if (auto tile = com->GetChild(std::to_string(k)); tile && tile->asCom())
                if (auto name = tile->asCom()->GetChild("name")) _MText(name, kTileNames[k]);
    // Writes the level title, the bar and the locks again after the texts have changed.
    OnShow();
}

bool MainWnd::OnUpdate(int32_t tick) {
    GameCtrl::inst()->Update();
    // The countdown pauses while the window is hidden; the game controller above is updated either
    // way.
    if (_OnlineBtn && Visible()) _OnlineBtn->OnUpdate(tick);
    return UIBase::OnUpdate(tick);
}

void MainWnd::Mark(int32_t i) {
    // Only one entry carries the mark, so the old one is cleared before the new one is set.
    for (auto& c : _LastStatus)
        if (c) c->SetSelectedIndex(0);
    Hide();
    if (i >= 0 && static_cast<size_t>(i) < _LastStatus.size() && _LastStatus[static_cast<size_t>(i)])
        _LastStatus[static_cast<size_t>(i)]->SetSelectedIndex(1);
    PlayerPrefsMgr::SetInt(kLastStatusKey, i);
    // A game that does not open must not leave the player on an empty screen.
    std::weak_ptr<MainWnd*> life = life_;
    // Looks again after one second. The window comes back only if it still exists, is still hidden
    // and no other window is showing; otherwise the game did open or the player has already
    // returned.
    gui::GTween::DelayedCall(1.0f)->OnComplete([life, i] {
        auto p = life.lock();
        if (!p || !*p) return;
        MainWnd* self = *p;
        if (!self->_Exist() || self->Visible()) return;
        if (UIRoot::inst)
            for (IUI* ui : UIRoot::inst->_Data)
                if (ui && ui != self && ui->_IsShow()) return;
        engine::Log::Warning("MainWnd: entry " + std::to_string(i) + " opened no window; the main window comes back");
        self->Show();
    });
}

void MainWnd::OnEntry(int32_t i) {
    // Guards the fixed arrays of six that are indexed below.
    if (i < 0 || i >= 6) return;
    size_t at = static_cast<size_t>(i);
    // An entry opens at exactly its level: need 4 refuses levels 1 to 3 and lets level 4 in.
    if (_CurLv < _Unlocks[at]) {
        PopLocked(localFormat("等级大于{0}解锁", _Unlocks[at]), i);
        // The refused tap shows on the tile itself too.
        if (auto panel = _Wnd() ? _Wnd()->GetChild("_Panel") : nullptr; panel && panel->asCom())
            if (auto tile = panel->asCom()->GetChild(std::to_string(i)); tile && !gui::GTween::IsTweening(tile.get()))
                gui::GTween::Shake({tile->x(), tile->y()}, 8, 0.3f)->SetTarget(tile, gui::TweenPropType::XY);
        Msg::UmengLog("Unlock", StringFormat::Format("当前等级{0},无法解锁{1}", _CurLv, strs[at]));
        return;
    }
    auto log = [](const std::string& x) { Msg::UmengLog("NEW_Enter_Game", x); };
    // The game's message goes out before Mark hides this window and starts its one-second check.
    switch (i) {
        case 0:
            Msg::Send(MsgID::OpenDiceWnd);
            Mark(0);
            log(strs[0]);
            break;
        case 1:
            // The leaderboard message for the game's board comes before the game itself is opened.
            Msg::Send(MsgID::BeginRealTimePhb, GameServicesIds::BoardId(GameServicesIds::WaterLevel));
            Msg::Send(MsgID::OpenWaterSort);
            Mark(1);
            log(strs[1]);
            break;
        case 2:
            Msg::Send(MsgID::BeginRealTimePhb, GameServicesIds::BoardId(GameServicesIds::BlockBest));
            Msg::Send(MsgID::Start1010AddOne);
            Mark(2);
            log(strs[2]);
            break;
        case 3:
            // Calling an empty std::function throws, so the hook is tested before it is asked.
            if (MahjongIsGuide() && MahjongIsGuide()()) Msg::Send(MsgID::MahjongOpen, 2);
            else Msg::Send(MsgID::OpenGameMenu);
            log(strs[3]);
            Mark(3);
            break;
        case 5: {
            IMsgRst* can = Msg::Send(MsgID::MoreGameCanOpen);
            // No answer counts as a no, and the window stays as it is.
            if (!can || !can->_B()) return;
            // Hidden before the message is sent, so a callback that runs at once still has the
            // last word and shows the window. Mark is not used here: the remembered game stays,
            // and the callback brings the window back.
            Hide();
            std::weak_ptr<MainWnd*> life = life_;
            Msg::Send(MsgID::MoreGameOpen, MsgCallbackBool([life](bool) {
                if (auto p = life.lock(); p && *p) (*p)->Show();
            }));
            break;
        }
        default:
            break;
    }
}

void MainWnd::PopLocked(const std::string& text, int32_t entry) {
    // A note on a plate over every window, by the tile that was tapped:
    // springs up, rises and fades.
    gui::GRoot* root = gui::GRoot::inst();
    if (!root) return;
    NotePlate::Style style;
    style.fontSize = 36;
    style.padX = 34;
    style.padY = 16;
    style.maxWidth = 680;
    style.fill = gui::Color{59, 42, 107, 240};
    style.stroke = gui::Color{255, 200, 61, 255};
    style.shadow = true;
    auto note = NotePlate::Make(text, style);
    const float w = note->width();
    // The fallback position when the entry has no lock image to stand by.
    Vector2 at = AppParam::offxy;
    if (entry >= 0 && static_cast<size_t>(entry) < _LockImgs.size() && _LockImgs[static_cast<size_t>(entry)]) {
        auto tile = _LockImgs[static_cast<size_t>(entry)];
        gui::Vec2 c = tile->LocalToGlobal({tile->width() / 2, tile->height() / 2});
        at = {c.x, c.y};
    }
    // Treats x as the plate's middle and keeps 8 units free at both edges of the 720 wide screen:
    // a plate 300 wide stays between 158 and 562.
    at.x = std::clamp(at.x, w / 2 + 8, 720 - w / 2 - 8);
    note->SetXY(at.x, at.y);
    note->SetScale(0, 0);
    root->AddChild(note);
    // The plate grows until 0.27 s, rises 60 units over 1.8 s and fades from 1.3 s to 1.9 s, so it
    // is still moving when it starts to vanish.
    note->TweenScale({1, 1}, 0.22f)->SetDelay(0.05f)->SetEase(gui::EaseType::BackOut);
    note->TweenMoveY(at.y - 60, 1.8f)->SetEase(gui::EaseType::QuadOut);
    // The callbacks hold the note weakly, so they neither keep it alive nor touch it once it is
    // gone.
    std::weak_ptr<gui::GComponent> weak = note;
    note->TweenFade(0, 0.6f)->SetDelay(1.3f)->OnComplete([weak] {
        // Disposes the note a moment later, not inside the completion of its own fade.
        gui::GTween::DelayedCall(0.1f)->OnComplete([weak] {
            if (auto n = weak.lock()) n->Dispose();
        });
    });
}
