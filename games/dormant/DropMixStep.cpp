/*
 * Carries one merge from its pool to its end. After Get, the staying box has to be given with
 * SetUI, since SetValue clears it; Execute then collects that box's coins and Mix starts the
 * animation. Execute itself never finishes the step: it reports UPDATE until Mix, or the callback
 * of its pulse, sets END.
 */
#include "games/dormant/DropMixStep.h"

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/pools/PoolsMgr.h"
#include "framework/util/StringFormat.h"
#include "games/dormant/BoxColorManager.h"
#include "games/dormant/DropBox.h"
#include "games/dormant/DropBoxUI.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GImage.h"
#include "gui/GTween.h"
#include "gui/GTweener.h"
#include "gui/Transition.h"

DropMixStep* DropMixStep::Get(int32_t x, int32_t y, DropMixDir dir, const BigData& start, const BigData& end) {
    // The static initialiser runs once, on the first call, so the creator is registered before the
    // pool is first asked.
    static const bool registered = [] {
        PoolsMgr::RegisterCreator(PoolType::DropMixStep, [] { return static_cast<IPool*>(new DropMixStep()); });
        return true;
    }();
    (void)registered;
    auto* step = dynamic_cast<DropMixStep*>(PoolsMgr::Get(PoolType::DropMixStep));
    if (!step) {
        engine::Log::Error("DropMixStep: its pool gave nothing");
        return nullptr;
    }
    step->SetValue(x, y, dir, start, end);
    return step;
}

void DropMixStep::SetValue(int32_t x, int32_t y, DropMixDir dir, const BigData& start, const BigData& end) {
    _X = x;
    _Y = y;
    _Dir = dir;
    _StartScore = start;
    _EndScore = end;
    _UI = nullptr;
    _Status = StepStatus::BEGIN;
}

StepStatus DropMixStep::Execute(int32_t) {
    if (_Status == StepStatus::BEGIN) {
        _Status = StepStatus::UPDATE;
        // BEGIN is left on the first call, so the coins are collected once per use.
        if (_UI) _UI->CollectCoin();
    }
    return _Status;
}

void DropMixStep::Mix(DropBoxUI* merged) {
    if (!_UI || !_UI->HasView()) {
        // Nothing to show the merge on; the move itself must still finish.
        engine::Log::Warning("DropMixStep: the staying box has no view; " + ToString() + " ends without its animation");
        if (merged) merged->Dispose();
        _Status = StepStatus::END;
        return;
    }
    const bool slide = merged && merged->HasView();
    if (slide) {
        if (merged->_ShowCtrl) merged->_ShowCtrl->SetSelectedIndex(2);
        // The controller's pages start at 0 while the directions start at 1: LEFT (1) selects page
        // 0 and DOWN (4) page 3. NONE would give -1 and is kept out.
        if (merged->_MixCtrl && _Dir != DropMixDir::NONE) merged->_MixCtrl->SetSelectedIndex(static_cast<int32_t>(_Dir) - 1);
        if (merged->mixColor) {
            // The overlay starts in the merged box's own colour, then stretches to the full box
            // width of 102 over the same 0.25 s as the blend.
            if (merged->icon) merged->mixColor->SetColor(merged->icon->color());
            merged->mixColor->TweenResize({static_cast<float>(DropBox::SIZE), 70}, 0.25f);
        }
        merged->Bottom();
        merged->CollectCoin();
    }
    // The old number is blanked until Mixing puts in the new one at the start of its growth.
    _UI->text("");
    // Steps are reused, so a live this does not prove the same merge. Reset replaces use_, which
    // expires this weak pointer and keeps a late pulse from ending a later use.
    std::weak_ptr<int> use = use_;
    _UI->Mixing([this, use] {
        if (!use.expired()) _Status = StepStatus::END;
    }, _EndScore._BoxNum());
    std::weak_ptr<gui::Transition> flash = _UI->_ShowBox;
    gui::GTween::DelayedCall(0.1f)->OnComplete([flash] {
        Msg::Send(MsgID::SetVibrator, 5, 170);
        if (auto f = flash.lock()) f->Play();
    });
    // Without a view to slide these stay empty, and the callbacks below pass over them.
    std::weak_ptr<gui::GImage> overlay = slide ? merged->mixColor : nullptr;
    std::weak_ptr<gui::GImage> face = _UI->icon;
    std::weak_ptr<gui::GButton> mergedBox = slide ? merged->_Box : nullptr;
    // One tween colours both boxes, so they stay in step. The merged box is disposed when it
    // completes, through its component, as the view object may be gone by then.
    gui::GTween::To(BoxColorManager::GetColor(_StartScore), BoxColorManager::GetColor(_EndScore), 0.25f)
        ->SetEase(gui::EaseType::Linear)
        ->OnUpdate([overlay, face](gui::GTweener* t) {
            const gui::Color c = t->value().color();
            if (auto o = overlay.lock()) o->SetColor(c);
            if (auto f = face.lock()) f->SetColor(c);
        })
        ->OnComplete([mergedBox] {
            if (auto b = mergedBox.lock()) b->Dispose();
        });
}

std::string DropMixStep::ToString() const {
    return StringFormat::Format("_X={0},_Y={1},_Dir={2},_StartScore={3},_EndScore={4}",
                                {std::to_string(_X), std::to_string(_Y), std::to_string(static_cast<int32_t>(_Dir)),
                                 _StartScore.ToLongNum(false), _EndScore.ToLongNum(false)});
}

void DropMixStep::Reset() {
    _UI = nullptr;
    _Status = StepStatus::BEGIN;
    // Dropping the old token cuts off callbacks still pending from the finished use.
    use_ = std::make_shared<int>(0);
}
