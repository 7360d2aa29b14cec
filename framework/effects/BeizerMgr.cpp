/*
 * Launches groups of icons on request and advances them all each frame. The two message handlers
 * fill _Data with objects borrowed from the pool; OnUpdate steps each of them, and Arrive gives a
 * finished one back before its pointer leaves the list. The list does not own the icons, and
 * callbacks that run inside a step may change it, so the loop must cope with that.
 */
#include "framework/effects/BeizerMgr.h"

#include <memory>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "framework/bus/IMsg.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgCallbackRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/effects/Beizer.h"
#include "framework/pools/PoolsMgr.h"
#include "gui/GImage.h"
#include "gui/GTweener.h"

std::function<int32_t()>& BeizerMgr::FrameTimeSource() {
    // An empty function means that OnUpdate takes the engine's frame time instead.
    static std::function<int32_t()> source;
    return source;
}

void BeizerMgr::InitMgr() {
    Bind(MsgID::PlayLoopBeizer, [this](IMsg* m) { return PlayLoopBeizer(m); });
    Bind(MsgID::PlayBeizer, [this](IMsg* m) { return PlayBeizer(m); });
}

IMsgRst* BeizerMgr::PlayLoopBeizer(IMsg* msg) {
    auto* m = dynamic_cast<MsgCbVec2Img*>(msg);
    if (!m) {
        engine::Log::Error("BeizerMgr: PlayLoopBeizer without its record");
        return MsgRstInt::One();
    }
    for (int32_t i = 0; i <= 8; ++i) {
        _MaxNum = i;
        // Starts are 100 ms apart, from 0 to 800 ms, all on the same curve. Only the ninth icon
        // carries the callback, so the caller hears back once for the whole group.
        Beizer* b = Beizer::Get(m->_Vec2Start, m->_Vec2End, i == 8 ? m->_Cb : MsgCallback{}, i * 100, 150, m->_Img,
                                m->_Scale, m->_URL);
        if (b) _Data.push_back(b);
    }
    return MsgRstInt::One();
}

IMsgRst* BeizerMgr::PlayBeizer(IMsg* msg) {
    auto* m = dynamic_cast<MsgCbVec2Img*>(msg);
    if (!m) {
        engine::Log::Error("BeizerMgr: PlayBeizer without its record");
        return MsgRstInt::One();
    }
    for (int32_t i = 0; i <= 20; ++i) {
        _MaxNum = i;
        // Each icon draws its own delay and sideways bend, which spreads the group out over time
        // and to both sides of the straight line.
        int32_t delay = engine::Random::Range(0, 500);
        int32_t bend = engine::Random::Range(-200, 200);
        Beizer* b = Beizer::Get(m->_Vec2Start, m->_Vec2End, i == 20 ? m->_Cb : MsgCallback{}, delay,
                                static_cast<float>(bend), m->_Img, 1, m->_URL);
        if (b) _Data.push_back(b);
    }
    return MsgRstInt::One();
}

bool BeizerMgr::OnUpdate(int32_t) {
    int32_t ms = FrameTimeSource() ? FrameTimeSource()()
                                   : static_cast<int32_t>(static_cast<double>(engine::Time::deltaTime()) * 1000.0);
    // Backwards, so an arrival can leave the list; flights started by a
    // callback are appended and wait for the next frame.
    for (size_t i = _Data.size(); i-- > 0;) {
        // A callback run by an earlier step may have shortened the list, so the index is checked
        // again before use.
        if (i >= _Data.size()) continue;
        Beizer* b = _Data[i];
        if (!b->OnUpdate(ms)) continue;
        Arrive(b);
        // Looked up again by pointer because the callback may have shifted the entries. The icon
        // is already back in its pool here, so b is only compared and not used.
        for (size_t k = 0; k < _Data.size(); ++k)
            if (_Data[k] == b) {
                _Data.erase(_Data.begin() + static_cast<std::ptrdiff_t>(k));
                break;
            }
    }
    return true;
}

void BeizerMgr::Arrive(Beizer* b) {
    // A picture that is gone skips the pulse and the vibration, which is sent when the growing
    // tween completes; the sound and the return to the pool happen regardless. The tween captures
    // a weak pointer because the picture can also vanish during the 0.1 s of growing.
    if (auto img = b->_Img.lock(); img && !img->isDisposed()) {
        std::weak_ptr<gui::GObject> weak = img;
        img->TweenScale({1.8f, 1.8f}, 0.1f)->SetEase(gui::EaseType::Linear)->OnComplete([weak] {
            if (auto p = weak.lock()) p->TweenScale({1, 1}, 0.1f)->SetEase(gui::EaseType::Linear);
            Msg::Send(MsgID::SetVibrator, 15, 170);
        });
    }
    PoolsMgr::Reset(b);
    Msg::PlaySound("通用金币");
}
