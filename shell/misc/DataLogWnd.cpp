/*
 * Shows a four-row list of best results, one game to a row. Opening the window hooks up the
 * buttons and sets the list's row count; the list's renderer then picks the row's controller page
 * and takes its text from ItemText. Two rows ask the message bus for a score, the other two call a
 * hook that is set from outside.
 */
#include "shell/misc/DataLogWnd.h"

#include "engine/Log.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/Msg.h"
#include "framework/lang/MutilLge.h"
#include "framework/ui/GObjectExtension.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GList.h"

namespace {
// A missing or empty translation falls back to the key, so a label is not left blank.
std::string local(const std::string& key) {
    auto s = MutilLge::GetValue(key);
    return s && !s->empty() ? *s : key;
}

// A null answer counts as 0, so the row still reads the label and "0".
std::string bestScore(MsgID id) {
    IMsgRst* r = Msg::Send(id);
    return local("最高分") + " " + std::to_string(r ? r->_I() : 0);
}

std::string fromHook(const std::function<std::string()>& hook, const char* game) {
    if (hook) return hook();
    engine::Log::Warning(std::string("DataLogWnd: no ") + game + " in this build, its row shows no record");
    return "";
}
}  // namespace

// The hook is built on the first call, so it can be set during static start-up in whatever order
// that runs. Callers assign through the returned reference, and the value outlives every window.
std::function<std::string()>& DataLogWnd::WaterSortText() {
    static std::function<std::string()> hook;
    return hook;
}

std::function<std::string()>& DataLogWnd::MahjongText() {
    static std::function<std::string()> hook;
    return hook;
}

DataLogWnd::DataLogWnd() : life_(std::make_shared<DataLogWnd*>(this)) {}
// Listeners hold only a weak reference to this slot; nulling it also stops one that has already
// locked it.
DataLogWnd::~DataLogWnd() { *life_ = nullptr; }

std::string DataLogWnd::ItemText(int32_t i) {
    switch (i) {
        case 0: return bestScore(MsgID::DiceMax);
        case 1: return fromHook(WaterSortText(), "water sort");
        case 2: return bestScore(MsgID::ElsMaxScore);
        case 3: return fromHook(MahjongText(), "mahjong");
        default: return "";
    }
}

bool DataLogWnd::OnOpen() {
    auto wnd = _Wnd();
    std::weak_ptr<DataLogWnd*> life = life_;
    if (auto o = wnd->GetChild("_ShareBtn")) {
        _MText(o, "分享");
        o->onClick().Add([] { Msg::Send(MsgID::OnShare); });
    }
    if (auto o = wnd->GetChild("_BackBtn")) {
        o->onClick().Add([life] {
            if (auto p = life.lock(); p && *p) (*p)->OnCloseBtn(nullptr);
        });
    }
    auto list = wnd->GetChild("_List");
    _List = list ? list->asList() : nullptr;
    if (_List) {
        _List->itemRenderer = [life](int32_t index, const std::shared_ptr<gui::GObject>& item) {
            if (auto p = life.lock(); p && *p) (*p)->RenderItem(index, item);
        };
        // Four matches cases 0 to 3 of ItemText; a new row needs both changed.
        _List->SetNumItems(4);
    } else {
        engine::Log::Error("DataLogWnd: no _List");
    }
    return UIBase::OnOpen();
}

void DataLogWnd::RenderItem(int32_t index, const std::shared_ptr<gui::GObject>& item) {
    auto com = item ? item->asCom() : nullptr;
    if (!com) return;
    // The row index doubles as the controller page, so the pages must keep ItemText's order.
    if (auto c = com->GetController("_Model")) c->SetSelectedIndex(index);
    com->SetText(ItemText(index));
}

void DataLogWnd::ChangeLge() {
    if (!_Exist()) return;
    SetTitle("记录！");
}
