/*
 * Offers one gift a day from a seven-day cycle. OnOpen compares the stored day and index of the
 * last claim with today's date, fills the seven items and disables both claim buttons if today is
 * already taken. OnClaim runs from the claim button or after a watched video. It stores the claim,
 * pays it and then starts a flight whose landing closes the window.
 */
#include "shell/online/SignWnd.h"

#include "engine/Log.h"
#include "framework/boot/AppParam.h"
#include "framework/bus/Msg.h"
#include "framework/clock/TimeUtils.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GImage.h"
#include "gui/UIPackage.h"

namespace {
// Decides whether 31 December is day 366 or 365. Century years count only when divisible by 400:
// 2000 is a leap year, 1900 is not.
bool IsLeap(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
const char* const kSignDayKey = "_SignDay";
const char* const kDayIndexKey = "_DayIndex";
}  // namespace

int32_t SignWnd::_SignDay = 0;

SignWnd::SignWnd() : life_(std::make_shared<SignWnd*>(this)) {}
SignWnd::~SignWnd() { *life_ = nullptr; }

// Returns a reference so that the caller can assign the hook. It stays empty until then, which is
// why OnClaim tests it before the call.
std::function<void(int32_t)>& SignWnd::AddDefineNum() {
    static std::function<void(int32_t)> hook;
    return hook;
}

// Loads the last claim's day without opening the window; OnOpen reads it again for itself.
void SignWnd::InitSign() { _SignDay = PlayerPrefsMgr::GetInt(kSignDayKey, 0); }

int32_t SignWnd::OfferedIndex(int32_t signDay, int32_t dayIndex, int32_t today, int32_t year) {
    // Callers use the result to index the seven-entry tables, so an invalid stored index must not
    // pass through to the same-day return below.
    if (dayIndex < 0 || dayIndex > 6) {
        engine::Log::Warning("SignWnd: stored day index " + std::to_string(dayIndex) + " out of range, using 0");
        dayIndex = 0;
    }
    // 1 January follows 31 December of the year before.
    int32_t yesterday = today > 1 ? today - 1 : (IsLeap(year - 1) ? 366 : 365);
    // A claim of index 2 yesterday offers 3 today, and index 6 wraps to 0.
    if (signDay == yesterday) return (dayIndex + 1) % 7;
    if (signDay == today) return dayIndex;
    return 0;
}

bool SignWnd::OnOpen() {
    // The window object can be opened many times, so the state of the last claim is reset here.
    paying_ = false;
    _isLookAds = false;
    auto wnd = _Wnd();
    _DayNum = wnd->GetController("_DayNum");
    std::weak_ptr<SignWnd*> life = life_;
    auto btn = [&wnd](const char* n) {
        auto o = wnd->GetChild(n);
        return o ? o->asButton() : nullptr;
    };
    _Claim = btn("_ClaimBtn");
    _LookAdsBtn = btn("_LookAdsBtn");
    if (_Claim) _Claim->onClick().Add([life] {
        if (auto p = life.lock(); p && *p) (*p)->OnClaim(false);
    });
    if (_LookAdsBtn) _LookAdsBtn->onClick().Add([life] {
        // Checked before the video starts, so nobody watches one for a gift that is already taken.
        // OnClaim checks again, because the state can change while the video runs.
        if (auto p = life.lock(); p && *p && !(*p)->_Claimed && !(*p)->paying_)
            Msg::ShowVideo([life](bool watched) {
                if (auto q = life.lock(); q && *q && watched) (*q)->OnClaim(true);
            });
    });

    const int32_t today = Morrowfen::TimeUtils::_Day();
    _SignDay = PlayerPrefsMgr::GetInt(kSignDayKey, 0);
    const int32_t stored = PlayerPrefsMgr::GetInt(kDayIndexKey, 0);
    _DayIndex = OfferedIndex(_SignDay, stored, today, Morrowfen::TimeUtils::_Year());
    _Claimed = _SignDay == today;

    _Items.clear();
    for (int32_t i = 0; i < 7; ++i) {
        auto o = wnd->GetChild("item" + std::to_string(i));
        auto item = o ? o->asCom() : nullptr;
        // A missing item is stored as null to keep positions equal to day indexes; later uses have
        // to test for it.
        _Items.push_back(item);
        if (!item) {
            engine::Log::Error("SignWnd: the window lacks item" + std::to_string(i));
            continue;
        }
        const auto at = static_cast<size_t>(i);
        if (auto icon = item->GetChild("icon"))
            icon->SetIcon(gui::UIPackage::GetItemURL("WaterSort", _Types[at] == 1 ? "tab_pz_1" : "zjm_zs_zhuanshi"));
        if (auto n = item->GetChild("_ItemNumLabel")) n->SetText("+" + std::to_string(_ItemNums[at]));
        // Days of the running streak already claimed carry a tick.
        if (auto done = item->GetChild("done")) done->SetVisible(i < _DayIndex || (_Claimed && i == _DayIndex));
        // Page 1 marks the offered or just claimed day and page 0 the others.
        if (auto c = item->GetController("_SelectItem")) c->SetSelectedIndex(i == _DayIndex ? 1 : 0);
    }
    _CurItem = _Items[static_cast<size_t>(_DayIndex)];
    // Pages 0 to 6 stand for the offered day, and page 7 is shown once today's gift is claimed.
    if (_DayNum) _DayNum->SetSelectedIndex(_Claimed ? 7 : _DayIndex);
    for (auto& b : {_Claim, _LookAdsBtn})
        if (b) b->SetEnabled(!_Claimed);
    return UIBase::OnOpen();
}

void SignWnd::ChangeLge() {
    SetTitle("每日礼包");
    if (!_Exist()) return;
    _MText(_Wnd()->GetChild("_Desclab"), "错过一天将重置礼物进度");
    _MText(_Claim, "领取");
    MTextFormat(_LookAdsBtn, "领取 x{0}", 2);
    for (size_t i = 0; i < _Items.size(); ++i) {
        if (!_Items[i]) continue;
        auto label = _Items[i]->GetChild("_DayLabel");
        // The day index is fixed when the window opens, so a language change relabels the items
        // without moving today's mark.
        if (static_cast<int32_t>(i) == _DayIndex) _MText(label, "今日");
        else MTextFormat(label, "第{0}天", static_cast<int32_t>(i) + 1);
    }
}

void SignWnd::OnClaim(bool doubled) {
    // The flags are set before anything is stored or paid, so a second tap or a late video result
    // ends here.
    if (!_Exist() || paying_ || _Claimed) return;
    paying_ = true;
    _Claimed = true;
    _isLookAds = doubled;
    const auto at = static_cast<size_t>(_DayIndex);
    // A video doubles either kind of gift: index 1 pays 200 coins instead of 100, index 2 gives
    // two bottle uses instead of one.
    const int32_t amount = _ItemNums[at] * (doubled ? 2 : 1);
    const int32_t kind = _Types[at];
    // Stored before anything flies: quitting now cannot claim the day twice.
    _SignDay = Morrowfen::TimeUtils::_Day();
    PlayerPrefsMgr::SetInt(kSignDayKey, _SignDay);
    // Day and index are stored as a pair, since OfferedIndex needs both to continue the streak.
    PlayerPrefsMgr::SetInt(kDayIndexKey, _DayIndex);
    // Paid with the claim too, so that leaving during the flight loses nothing;
    // the flight shows it landing.
    if (kind == 0) Msg::InComeCoins(amount, "签到奖励：" + std::to_string(amount));
    else if (AddDefineNum()) AddDefineNum()(amount);
    else engine::Log::Error("SignWnd: no water sort to take the extra bottles");
    DisTouch();
    // The flight starts at this default point if the item or its icon is missing.
    Vector2 from = AppParam::offxy;
    if (_CurItem)
        if (auto icon = _CurItem->GetChild("icon")) from = Local2Global(icon, true, false);
    std::weak_ptr<SignWnd*> life = life_;
    const std::string url = gui::UIPackage::GetItemURL("WaterSort", kind == 1 ? "tab_pz_1" : "zjm_zs_zhuanshi");
    // The landing callback only restores touch and closes the window; if the window is already
    // gone, it does nothing.
    Msg::PlayLoopBeizer(from, _CoinBtnPos, [life] {
        if (auto p = life.lock(); p && *p) {
            (*p)->CanTouch();
            (*p)->UIBase::Close();
        }
    }, _CoinIcon.get(), 1.6f, url);
}
