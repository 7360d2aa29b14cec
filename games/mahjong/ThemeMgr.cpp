/*
 * Answers two bus messages by opening the theme shop and the purchase window, each created on its
 * first message and reused afterwards. Constructing the manager also makes ThemeData read the
 * owned themes again on their next use.
 */
#include "games/mahjong/ThemeMgr.h"

#include "engine/Log.h"
#include "framework/bus/MsgCallbackRecords.h"
#include "framework/bus/MsgResults.h"
#include "games/mahjong/ThemeBuy.h"
#include "games/mahjong/ThemeData.h"
#include "games/mahjong/Themewnd.h"

namespace Mahjong {

ThemeMgr::ThemeMgr() { ThemeData::Reload(); }
ThemeMgr::~ThemeMgr() = default;

void ThemeMgr::InitMgr() {
    Bind(MsgID::OpenTheme, [this](IMsg*) -> IMsgRst* {
        if (!_ThemeWnd) _ThemeWnd = std::make_unique<Themewnd>();
        _ThemeWnd->Open();
        return MsgRstInt::Get(1);
    });
    Bind(MsgID::ThemeBuy, [this](IMsg* m) -> IMsgRst* {
        auto* r = dynamic_cast<MsgInt2Cb*>(m);
        if (!r) {
            engine::Log::Error("ThemeMgr: ThemeBuy needs a MsgInt2Cb record");
            return nullptr;
        }
        if (!_Tips) _Tips = std::make_unique<ThemeBuy>();
        _Tips->Open();
        // _Value1 is the theme number and _Value2 its kind. This comes after Open because SetValue
        // may close the window again.
        _Tips->SetValue(r->_Cb, r->_Value1, r->_Value2);
        return nullptr;
    });
}

IMsgRst* ThemeMgr::_ScreenSwith(IMsg* arg) {
    if (_ThemeWnd) _ThemeWnd->Close();
    return MessagerBase::_ScreenSwith(arg);
}

}  // namespace Mahjong
