/*
 * Sends the tutorial messages one per Update call, in the order of a step counter that starts at
 * 0. The caller sets the pace: once eight messages are out, the next call finds step 8 and
 * switches the guide off, and later calls return at once.
 */
#include "games/water/Guide.h"

#include "framework/bus/Msg.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "games/water/model/GameParams.h"

namespace WaterSort {

Guide::Guide() {
    // Read before the write below: a missing key gives 0 and turns the guide on, while the stored
    // 1 keeps it off for later instances.
    _OnGuide = PlayerPrefsMgr::GetInt(_Key, 0) == 0;
    PlayerPrefsMgr::SetInt(_Key, 1);
}

void Guide::Update() {
    if (!_OnGuide) return;
    if (_Step == 2 && GameParams::_CurLv != 2) return;
    switch (_Step) {
        case 0: OnGuide1(); break;
        case 1: OnGuide2(); break;
        case 2: OnGuide3(); break;
        case 3: OnGuide4(); break;
        case 4: OnGuide5(); break;
        case 5: OnGuide6(); break;
        case 6: OnGuide7(); break;
        case 7: OnGuide8(); break;
        default: _OnGuide = false; return;
    }
    ++_Step;
}

void Guide::OnGuide1() { Msg::Send(MsgID::WaterGuide1); }
void Guide::OnGuide2() { Msg::Send(MsgID::WaterGuide2); }
void Guide::OnGuide3() { Msg::Send(MsgID::WaterGuide3); }
void Guide::OnGuide4() { Msg::Send(MsgID::WaterGuide4); }
void Guide::OnGuide5() { Msg::Send(MsgID::WaterGuide5); }
void Guide::OnGuide6() { Msg::Send(MsgID::WaterGuide6); }
void Guide::OnGuide7() { Msg::Send(MsgID::WaterGuide7); }
void Guide::OnGuide8() { Msg::Send(MsgID::WaterGuide8); }

}  // namespace WaterSort
