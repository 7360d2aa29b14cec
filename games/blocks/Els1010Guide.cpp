// The tutorial's steps as the block manager runs them.
#include "engine/Log.h"
#include "framework/bus/IMsg.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/effects/Finger.h"
#include "games/blocks/Els1010.h"
#include "games/blocks/ElsAddOneWnd.h"
#include "games/blocks/ElsGroupUI.h"
#include "games/blocks/ElsPanelUI.h"
#include "games/blocks/Guide.h"
#include "games/blocks/OtherPanel.h"
#include "games/blocks/ToolsPanel.h"
#include "games/blocks/model/ElsAddOneCtrl.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "games/blocks/model/ElsGuideBoards.h"
#include "gui/GComponent.h"
#include "framework/ui/UIRoot.h"
#include "gui/GRoot.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"

namespace {
// Gives the box's own x and y, converted from its parent's space to global space. A missing box,
// or one without a parent, gives a default vector.
Vector2 BoxCenter(const std::shared_ptr<gui::GObject>& box) {
    if (!box || !box->parent()) return {};
    return box->parent()->LocalToGlobal({box->x(), box->y()});
}
}  // namespace

// Every handler answers One, even when the window is missing. The numbered steps share
// ElsGuideBoard; the storage and exit steps use GuideDeal.
void Els1010::GuideBindings() {
    auto board = [this](int32_t n) -> IMsgRst* {
        ElsGuideBoard(n);
        return MsgRstInt::One();
    };
    Bind(MsgID::ElsGuide1, [board](IMsg*) { return board(1); });
    Bind(MsgID::ElsGuide2_1, [board](IMsg*) { return board(2); });
    Bind(MsgID::ElsGuide2_2, [this, board](IMsg*) -> IMsgRst* {
        // The board step writes its own text for board 2, so it has to run before the text below
        // replaces it.
        board(2);
        if (auto* w = Window(); w && w->_OtherPanel) w->_OtherPanel->OnGuide("好！{0}请将块移动到提示位置！", "\n");
        return MsgRstInt::One();
    });
    Bind(MsgID::ElsGuide3, [board](IMsg*) { return board(3); });
    Bind(MsgID::ElsUnGuide1, [this](IMsg* m) -> IMsgRst* {
        // The message may carry the wait in seconds as an int; any other message waits 1 second.
        auto* i = dynamic_cast<MsgInt*>(m);
        const float seconds = i ? static_cast<float>(i->_Value) : 1.0f;
        if (auto* w = Window(); w && w->_OtherPanel) w->_OtherPanel->TweenFadeGuide(0, 2);
        // Touches wait for the next board; they always come back.
        std::weak_ptr<gui::GComponent> root = UIRoot::inst ? UIRoot::inst->_UIRoot : nullptr;
        if (auto r = root.lock()) r->SetTouchable(false);
        // Only a weak root is captured, so the wait doesn't keep it alive. The guide is looked up
        // again when the time is up, as it may be gone by then.
        gui::GTween::DelayedCall(seconds)->OnComplete([root] {
            if (auto r = root.lock()) r->SetTouchable(true);
            if (_Guide) _Guide->Update();
        });
        return MsgRstInt::One();
    });
    Bind(MsgID::ElsGuideStorage, [this](IMsg*) -> IMsgRst* {
        // This stops the finger and resets the tools panel, so the new finger and push block are
        // set after it.
        GuideDeal(true);
        auto* w = Window();
        if (!w) return MsgRstInt::One();
        Finger::OnTouchMove(BoxCenter(w->r[1]), BoxCenter(w->r[3]), 1.8f, 999, true, 2);
        if (w->_ToolsPanel) w->_ToolsPanel->SetPushBlock(2);
        if (w->_OtherPanel) w->_OtherPanel->OnGuide("存储盒！{0}暂时保存一个块！", "\n");
        return MsgRstInt::One();
    });
    Bind(MsgID::ElsExitGuide, [this](IMsg*) -> IMsgRst* {
        // False leaves slot 3 alone, so a piece put in storage during the guide survives.
        GuideDeal(false);
        if (auto* w = Window(); w && w->_OtherPanel) {
            w->_OtherPanel->OnGuide("移动方块到棋盘上,{0}追求更高的分数!", "\n");
            w->_OtherPanel->TweenFadeGuide(0, 2, 3);
            w->_OtherPanel->ShowPause();
        }
        return MsgRstInt::One();
    });
}

void Els1010::ElsGuideBoard(int32_t n) {
    auto* w = Window();
    if (!w || !_Ctrl) return;
    // True marks the window as guiding, which keeps its GameOver from ending the game. The count 4
    // clears the storage view along with the tray.
    w->DataReset(true, 4);
    const auto& tray = n == 1 ? ElsGuideBoards::Tray1 : (n == 2 ? ElsGuideBoards::Tray2 : ElsGuideBoards::Tray3);
    _Ctrl->Get3Block(tray);
    // The boards are shaped for unturned pieces.
    for (int32_t slot = 0; slot < 3; ++slot)
        if (ElsGroupBase* p = _Ctrl->_Groups[static_cast<size_t>(slot)]) p->_RotateIndex = 0;
    // The board model is filled before the panel built over it is told to sync.
    ElsGuideBoards::Set(_Board, n);
    if (w->_PanelUI) {
        w->_PanelUI->Sync();
        // Four null views stand in for the tray in this forced update.
        std::array<ElsGroupUI*, 4> none{};
        w->_PanelUI->TimeUpdate(none, true);
    }
    Finger::Stop();
    if (w->_PanelUI) Finger::OnTouchMove(BoxCenter(w->r[1]), w->_PanelUI->_CenterBlock(), 1.8f, 999, true, 2);
    if (w->_OtherPanel) {
        if (n == 1) {
            w->_OtherPanel->OnGuide("将块移动到提示位置！");
            w->_OtherPanel->HidePause();
        } else if (n == 3) {
            w->_OtherPanel->OnGuide("完美！请将方块移动到提示位置！");
        } else {
            w->_OtherPanel->OnGuide("好！{0}点击旋转方块！", "\n");
        }
    }
    RefashGroupAndTest();
}

void Els1010::GuideDeal(bool emptyStorage) {
    auto* w = Window();
    if (!w || !_Ctrl) return;
    // Guiding ends here. The window and the controller get the same count, so views and pieces are
    // reset for the same slots: 4 includes the storage, 3 keeps it.
    w->DataReset(false, emptyStorage ? 4 : 3);
    _Ctrl->Reset(emptyStorage ? 4 : 3);
    Finger::Stop();
    _Ctrl->RefashButtom(-1, _Board, _Params.score);
    RefashGroupAndTest();
}
