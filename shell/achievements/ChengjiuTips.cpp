/*
 * Shows the toast for a new achievement step or a passed rank, and forwards steps to the game
 * services. Two stored maps drive it: _Dic decides whether a step is toasted, _Sent whether it is
 * reported, so a step toasted while signed out can still be sent by a later message. ShowRank
 * touches neither map. Both kinds of toast end in Play, which hides the window once the transition
 * is over.
 */
#include "shell/achievements/ChengjiuTips.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "framework/bus/Msg.h"
#include "framework/save/JsonUtil.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/save/Serialization.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"
#include "services/ranking/GameServicesIds.h"
#include "services/ranking/UserSDK.h"
#include "services/ranking/UserSDKMgr.h"
#include "shell/tasks/TaskData.h"

const char* const ChengjiuTips::kStepsKey = "ChengjiuSteps";
const char* const ChengjiuTips::kSentKey = "ChengjiuSent";

namespace {
std::map<std::string, int32_t> load(const char* key) {
    std::string text = PlayerPrefsMgr::GetString(key);
    // Nothing stored is the normal first run, so it is not logged as an error.
    if (text.empty()) return {};
    auto parsed = engine::ParseJson(text, key);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error(std::string("ChengjiuTips: the stored ") + key + " is unreadable; every step counts as new");
        return {};
    }
    return JsonUtil::fromJson<Serialization<std::string, int32_t>>(text).ToDictionary();
}
}  // namespace

ChengjiuTips::ChengjiuTips() : life_(std::make_shared<ChengjiuTips*>(this)) {
    for (const std::string& name : GameServicesIds::AchievementNames()) {
        std::string id = GameServicesIds::AchievementId(name);
        // A name without an id stays out of the map, and Report then skips it.
        if (!id.empty()) _DataSDK[name] = id;
    }
    _Dic = load(kStepsKey);
    _Sent = load(kSentKey);
}

// The transition's callback may still be pending; it finds null or an expired pointer and leaves
// the toast alone.
ChengjiuTips::~ChengjiuTips() { *life_ = nullptr; }

bool ChengjiuTips::OnOpen() {
    auto wnd = _Wnd();
    // A toast: touches go through to the window beneath.
    wnd->SetTouchable(false);
    tips = nullptr;
    _Model = _Lv = nullptr;
    if (auto t = wnd->GetChild("tips")) {
        tips = t->asButton();
        if (auto com = t->asCom()) {
            _Model = com->GetController("Model");
            _Lv = com->GetController("lv");
            _MText(com->GetChild("head"), "成就！");
        }
    }
    _Show = wnd->GetTransition("show");
    return UIBase::OnOpen();
}

void ChengjiuTips::Save() {
    PlayerPrefsMgr::SetString(kStepsKey, JsonUtil::toJson(Serialization<std::string, int32_t>(_Dic)));
    PlayerPrefsMgr::SetString(kSentKey, JsonUtil::toJson(Serialization<std::string, int32_t>(_Sent)));
}

void ChengjiuTips::ShowChengjiu(TaskData* t) {
    if (!t) return;
    std::string n = t->_ChengjiuName();
    if (n.empty()) return;
    int32_t step = t->_Lv();
    auto toasted = _Dic.find(n);
    // With step 2 stored, a message for step 1 or 2 is not new, while step 3 is.
    bool isNew = toasted == _Dic.end() || step > toasted->second;
    if (!isNew) {
        // Already toasted; only a step the services missed is sent again.
        Report(n, step);
        return;
    }
    // Recorded before opening, so the step counts as toasted even if the window does not come up.
    // Report is skipped in that case, and the next message with this step sends it.
    _Dic[n] = step;
    Open();
    if (!_Exist()) {
        Save();
        return;
    }
    if (_Model) _Model->SetSelectedIndex(0);
    _MText(tips, n);
    if (tips) tips->SetIcon(gui::UIPackage::GetItemURL("Game", n));
    if (_Lv) _Lv->SetSelectedIndex(std::clamp(step, 0, std::min(9, _Lv->pageCount() - 1)));
    Play();
    Report(n, step);
    // Report saves only when it sends; this keeps the new _Dic entry in the other cases.
    Save();
    // One report can reach two steps at once: one sound for what is one moment.
    int64_t frame = engine::Time::frameCount();
    if (frame != soundFrame_) {
        soundFrame_ = frame;
        Msg::PlaySound("通用-成就");
    }
}

void ChengjiuTips::Report(const std::string& name, int32_t step) {
    auto id = _DataSDK.find(name);
    if (id == _DataSDK.end()) return;
    UserSDK* sdk = UserSDKMgr::SDK();
    // Leaves _Sent alone, so the step stays due for a later message.
    if (!sdk || !sdk->Status()) return;
    auto sent = _Sent.find(name);
    // -1 stands for never sent, which lets step 0 pass the check below.
    int32_t before = sent == _Sent.end() ? -1 : sent->second;
    if (step <= before) return;
    // The services count an incremental achievement's steps: send only the new ones.
    if (step == 0) sdk->SetAchievement(id->second, 100.0f);
    else sdk->SetAchievementStep(id->second, step - std::max(before, 0));
    _Sent[name] = step;
    Save();
}

void ChengjiuTips::ShowRank(int32_t rank) {
    Open();
    if (!_Exist()) return;
    if (_Model) _Model->SetSelectedIndex(1);
    if (_Lv) _Lv->SetSelectedIndex(0);
    MTextFormat(tips, "超越第{0}名", rank);
    if (tips) tips->SetIcon(gui::UIPackage::GetItemURL("Game", "ic_trophy"));
    Play();
}

void ChengjiuTips::Play() {
    if (!_Show) return;
    std::weak_ptr<ChengjiuTips*> life = life_;
    _Show->Stop(false, false);
    _Show->Play([life] {
        if (auto p = life.lock(); p && *p) (*p)->Hide();
    });
}
