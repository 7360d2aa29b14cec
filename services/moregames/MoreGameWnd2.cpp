/*
 * Picks one app per group that is not installed yet, shows the picks in random order and leads to
 * their store pages. OnOpen wires the controls and calls Init, which runs SetGroup, draws the
 * order into _Nums and fills the list; RenderListItem then goes from row to _Nums to _GameInfo.
 * The entries are shared with MoreGameMgr::_CanUsedGames, so a visit counted by a click here is
 * what a later SetGroup turns into a download credit. Most of the working data is static, so it
 * serves one window at a time.
 */
#include "services/moregames/MoreGameWnd2.h"

#include <filesystem>

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "framework/bus/Msg.h"
#include "framework/bus/TaskType.h"
#include "framework/lang/MutilLge.h"
#include "framework/ui/GObjectExtension.h"
#include "framework/ui/UIRoot.h"
#include "framework/util/CommonUtils.h"
#include "framework/util/StringFormat.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GList.h"
#include "gui/GLoader.h"
#include "gui/GTextField.h"
#include "services/moregames/MoreGameMgr.h"
#include "services/platform/ISDKUtils.h"
#include "services/platform/SDKUtils.h"

namespace ZqCommon {

std::vector<std::shared_ptr<MoreGame>> MoreGameWnd2::_GameInfo;
// A random order of positions in _GameInfo. It has to be drawn again whenever _GameInfo changes,
// or rows would point at the wrong apps or past the end.
std::vector<int32_t> MoreGameWnd2::_Nums;
std::string MoreGameWnd2::source;
int32_t MoreGameWnd2::_AppInstalledNum = 0;
std::shared_ptr<gui::GTextField> MoreGameWnd2::_DescLab;

// Handlers hold life_ weakly and look through it before touching the window. Once the window is
// gone they find it expired or null and do nothing.
MoreGameWnd2::MoreGameWnd2() : life_(std::make_shared<MoreGameWnd2*>(this)) {}

MoreGameWnd2::~MoreGameWnd2() {
    *life_ = nullptr;
    _GameInfo.clear();
    _Nums.clear();
    _DescLab = nullptr;
}

// The item renderer and _DescLab must be in place before Init, which fills the list and writes the
// label.
bool MoreGameWnd2::OnOpen() {
    CanTouch();
    ISDKUtils* sdk = SDKUtils::inst();
    std::string pkg = sdk ? sdk->GetPkgName() : std::string();
    for (char& c : pkg)
        if (c == '.') c = '_';
    // The one argument fills all five fields; com.a.b goes in as com_a_b.
    source = StringFormat::Format("&referrer=utm_source={0}&utm_medium={0}&utm_term={0}&utm_content={0}&utm_campaign={0}",
                                  {pkg});

    auto wnd = _Wnd();
    std::weak_ptr<MoreGameWnd2*> life = life_;
    _List2 = nullptr;
    if (auto l = wnd->GetChildByPath("_BtmPanel._List2")) _List2 = l->asList();
    else if (auto l2 = wnd->GetChild("_List2")) _List2 = l2->asList();
    if (_List2) {
        _List2->itemRenderer = [life](int index, gui::GObjectPtr item) {
            if (auto p = life.lock(); p && *p) (*p)->RenderListItem(index, item);
        };
    }
    // A control may sit directly in the window or inside its bottom panel; the direct child wins.
    auto find = [&wnd](const char* name) -> gui::GObjectPtr {
        if (auto o = wnd->GetChild(name)) return o;
        return wnd->GetChildByPath(std::string("_BtmPanel.") + name);
    };
    if (auto b = find("_StartBtn")) {
        _StartBtn = b->asButton();
        _MText(b, "关注我们[大]");
        // Without the Clear, each reopening would add another handler and one click would act
        // several times.
        b->onClick().Clear();
        b->onClick().Add([] { Msg::Send(MsgID::OnYoutube); });
    }
    if (auto b = find("_MoreBtn")) {
        _MoreBtn = b->asButton();
        b->onClick().Clear();
        b->onClick().Add([] {
            if (ISDKUtils* s = SDKUtils::inst()) s->JumpAppStore();
        });
    }
    _DescLab = nullptr;
    if (auto d = find("_DescLab")) {
        _DescLab = d->asTextField();
        d->onClick().Clear();
        d->onClick().Add([life] {
            auto p = life.lock();
            if (!p || !*p || !(*p)->IsCanTouch()) return;
            (*p)->isJump = true;
            (*p)->Close();
            Msg::UmengLog("JumpTask", "MoreGameToTaskWnd");
        });
    }
    Init();
    // Forgets a jump from an earlier opening, which would otherwise open the task window on a
    // plain close.
    isJump = false;
    return UIBase::OnOpen();
}

void MoreGameWnd2::Init() {
    SetGroup();
    _Nums = CommonUtils::RandomNum(static_cast<int32_t>(_GameInfo.size()));
    if (_List2) _List2->SetNumItems(static_cast<int>(_GameInfo.size()));
}

void MoreGameWnd2::SetGroup() {
    _AppInstalledNum = 0;
    _GameInfo.clear();
    int32_t newInstalls = 0;
    ISDKUtils* sdk = SDKUtils::inst();
    for (auto& g : MoreGameMgr::_CanUsedGames) {
        if (sdk && sdk->CheckAppInstalled(g->pkg_name)) {
            ++_AppInstalledNum;
            // The visits are cleared as the credit is given, so an app earns it once, however
            // often it was visited. Installed apps without a visit are counted but not credited.
            if (g->_ClickNum > 0) {
                g->_ClickNum = 0;
                Msg::Send(MsgID::CompleteTask, TaskType::Download, 1, true);
                ++newInstalls;
            }
            continue;
        }
        bool placed = false;
        for (auto& shown : _GameInfo) {
            if (shown->game_group != g->game_group) continue;
            placed = true;
            // Each later app of a group replaces the shown one half the time. For three apps the
            // chances are 1/4, 1/4 and 1/2, so later ones are favoured.
            if (engine::Random::Range(0, 2) == 0) shown = g;
            break;
        }
        if (!placed) _GameInfo.push_back(g);
    }
    // The label is missing when SetGroup runs without an opened window.
    if (_DescLab)
        MTextFormat(_DescLab, "已经下载了{0}个App,领取奖励",
                    "[color=#ff0000]" + std::to_string(_AppInstalledNum) + "/" +
                        std::to_string(MoreGameMgr::_CanUsedGames.size()) + "[/color]");
    // Sent even for zero, since the message also makes the manager retry installs not yet
    // acknowledged.
    Msg::Send(MsgID::UpdateMatrixGame, newInstalls);
}

void MoreGameWnd2::RenderListItem(int32_t index, const std::shared_ptr<gui::GObject>& item) {
    if (index < 0 || static_cast<size_t>(index) >= _Nums.size() || !item || !item->asCom()) return;
    size_t at = static_cast<size_t>(_Nums[static_cast<size_t>(index)]);
    if (at >= _GameInfo.size()) return;
    std::shared_ptr<MoreGame> g = _GameInfo[at];
    auto com = item->asCom();
    if (auto icon = com->GetChild("icon")) {
        // Cleared first, so a row whose file is missing cannot keep the picture of an app it
        // showed before.
        icon->SetIcon("");
        std::string file = engine::DataFolder::Path() + "/" + g->img_url();
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) icon->SetIcon(file);
    }
    item->onClick().Clear();
    std::weak_ptr<MoreGame> weak = g;
    item->onClick().Add([weak] {
        auto game = weak.lock();
        if (!game) return;
        // Counted before SaveMoreGame is sent, so the visit is part of what gets stored.
        ++game->_ClickNum;
        if (ISDKUtils* s = SDKUtils::inst()) s->JumpAppStoreUrl(game->pkg_name + source);
        Msg::UmengLog("JumMoreGame", game->pkg_name);
        Msg::Send(MsgID::SaveMoreGame);
    });
}

bool MoreGameWnd2::OnUpdate(int32_t tick) {
    UIBase::OnUpdate(tick);
    // Reacts when this is the topmost window, so one key press does not close those beneath it.
    // Touch is switched off before closing to keep a second press from closing it again.
    if (_Exist() && engine::Input::backKeyDown() && IsCanTouch() && UIRoot::inst &&
        UIRoot::inst->GetLast() == static_cast<IUI*>(this)) {
        DisTouch();
        Close();
    }
    return false;
}

void MoreGameWnd2::ChangeLge() {
    if (!_Exist()) return;
    SetTitle("我们的其他游戏!");
    // Long titles shrink and keep clear of the close button.
    if (_TitleLab && _BtmPanel) {
        _TitleLab->SetAutoSize(gui::AutoSizeType::Shrink);
        _TitleLab->SetSingleLine(true);
        // 60 units stay free on both sides: a panel 600 wide leaves 480 for the title.
        _TitleLab->SetXY(60, _TitleLab->y());
        _TitleLab->SetSize(_BtmPanel->width() - 120, _TitleLab->height());
    }
}

bool MoreGameWnd2::OnClose() {
    if (_cb) {
        // Called through a copy, so the callback may replace or clear _cb while it runs.
        auto cb = _cb;
        cb(true);
    }
    if (isJump) Msg::Send(MsgID::OpenTaskWnd, 0);
    // The label is static and would otherwise outlive the closed window and be written to by a
    // later SetGroup.
    _DescLab = nullptr;
    return UIBase::OnClose();
}

}  // namespace ZqCommon
