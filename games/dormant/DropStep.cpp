/*
 * Moves a box down to its landing cell, advanced by Execute. The first call only places the
 * column, later calls fall, and the position is held at _EndY on arrival. A plain drop ends there,
 * while a controlled one waits for the bounce of DropOver to report back.
 */
#include "games/dormant/DropStep.h"

#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/pools/PoolsMgr.h"
#include "games/dormant/DropBoxUI.h"
#include "gui/Controller.h"
#include "gui/GImage.h"

DropStep* DropStep::Get(const DropBox& box, uint8_t endX, uint8_t endY, float sp, bool isCtrlDrop) {
    static const bool registered = [] {
        PoolsMgr::RegisterCreator(PoolType::DropStep, [] { return static_cast<IPool*>(new DropStep()); });
        return true;
    }();
    (void)registered;
    auto* step = dynamic_cast<DropStep*>(PoolsMgr::Get(PoolType::DropStep));
    if (!step) {
        engine::Log::Error("DropStep: its pool gave nothing");
        return nullptr;
    }
    step->SetValue(box, endX, endY, sp, isCtrlDrop);
    return step;
}

void DropStep::SetValue(const DropBox& box, uint8_t endX, uint8_t endY, float sp, bool isCtrlDrop) {
    _Status = StepStatus::BEGIN;
    _IsCtrlDrop = isCtrlDrop;
    _BeginTileX = box._TileX;
    _BeginTileY = box._TileY;
    _EndTileX = endX;
    _EndTileY = endY;
    _Sp = sp;
    // Row 3 lands at 3 * 112 + 10 = 346; the fall itself starts from the box's current height, not
    // from its row.
    _EndY = DropBox::GetPxY(endY);
    _PxX = DropBox::GetPxX(endX);
    _PxY = box._DropY;
    _UI = nullptr;
}

// Call this after SetValue, which clears _UI and sets the flag tested here. Only a controlled drop
// takes the fall page and tints its overlay like the icon.
void DropStep::SetUI(DropBoxUI* ui) {
    _UI = ui;
    if (!ui || !_IsCtrlDrop) return;
    if (ui->_ShowCtrl) ui->_ShowCtrl->SetSelectedIndex(1);
    if (ui->color && ui->icon) ui->color->SetColor(ui->icon->color());
}

StepStatus DropStep::Execute(int32_t tick) {
    switch (_Status) {
        case StepStatus::BEGIN:
            _Status = StepStatus::UPDATE;
            if (_UI) _UI->SwitchPos(_PxX);
            _IsEffect = true;
            return _Status;
        case StepStatus::UPDATE:
            break;
        case StepStatus::END:
            return _Status;
    }
    // From speed 0 with ticks of 16 ms, the first falling call moves 1 * 16 = 16 pixels and the
    // next 2 * 16 = 32, reaching 48.
    _Sp += 1;
    _PxY += _Sp * static_cast<float>(tick);
    if (_PxY < _EndY) {
        if (_UI) _UI->DropY(_PxY);
        return _Status;
    }
    _PxY = _EndY;
    if (!_IsCtrlDrop) {
        if (_UI) {
            _UI->DropY(_EndY);
            _UI->PlayEffect();
        }
        _Status = StepStatus::END;
    } else if (_IsEffect) {
        // Execute keeps being called during the bounce; clearing the flag lets the sound and the
        // bounce start only once.
        _IsEffect = false;
        Msg::PlaySound("2048-发射（未合成）");
        if (_UI && _UI->HasView()) {
            // The token ties the callback to this use of the pooled step, so a bounce that
            // outlasts it changes nothing.
            std::weak_ptr<int> use = use_;
            _UI->DropOver(_EndY, [this, use] {
                if (!use.expired()) _Status = StepStatus::END;
            }, 0.06f, 0);
        } else {
            // Nothing to bounce: the landing is over at once.
            _Status = StepStatus::END;
        }
    }
    return _Status;
}

void DropStep::Reset() {
    _UI = nullptr;
    _IsEffect = false;
    use_ = std::make_shared<int>(0);
}
