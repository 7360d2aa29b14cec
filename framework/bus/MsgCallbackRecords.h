/*
 * Defines the messages that carry a callback next to their data. Get takes a record from its pool
 * and fills it, the bus offers it to the handlers and gives it back when the send ends, and Reset
 * empties it for the next use. The template argument ties each class to its own pool type.
 * Handlers may read a record only during their call, because its fields are cleared afterwards.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/bus/Pooled.h"
#include "framework/bus/Vector2.h"

namespace gui { class GImage; }

using MsgCallback = std::function<void()>;
using MsgCallbackBool = std::function<void(bool)>;

// The message records that carry a callback, grouped in one header. Handlers
// copy the callback they keep; Reset drops it (and what it captured).

class MsgInt2Cb final : public MsgRecord<PoolType::MsgInt2Cb> {
public:
    // The empty initialisers give a new record the same state that Reset leaves in a used one.
    int32_t _Value1{};
    int32_t _Value2{};
    MsgCallback _Cb{};

    static MsgInt2Cb* Get(MsgID _Id, int32_t _v1, int32_t _v2, const MsgCallback& _cb) {
        // The object may have served an earlier send, so Get sets every field; a field added to
        // the class has to be added here and in Reset.
        auto* m = Take<MsgInt2Cb>();
        m->_ID_ = _Id;
        m->_Value1 = _v1;
        m->_Value2 = _v2;
        m->_Cb = _cb;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Value1 = 0;
        _Value2 = 0;
        _Cb = nullptr;
    }
};

class MsgStringCb final : public MsgRecord<PoolType::MsgStringCb> {
public:
    std::string _Value1{};
    int32_t _Value2{};
    MsgCallback _Cb{};

    static MsgStringCb* Get(MsgID _Id, const std::string& _v1, int32_t _v2, const MsgCallback& _cb) {
        auto* m = Take<MsgStringCb>();
        m->_ID_ = _Id;
        m->_Value1 = _v1;
        m->_Value2 = _v2;
        // The record holds its own copy, so the caller's function object may end before the
        // handlers run.
        m->_Cb = _cb;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Value1 = {};
        _Value2 = 0;
        _Cb = nullptr;
    }
};

class MsgCallBackBool final : public MsgRecord<PoolType::MsgCallBackBool> {
public:
    MsgCallbackBool _Cb{};

    static MsgCallBackBool* Get(MsgID _Id, const MsgCallbackBool& _cb) {
        auto* m = Take<MsgCallBackBool>();
        m->_ID_ = _Id;
        m->_Cb = _cb;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Cb = nullptr;
    }
};

// Has the same callback type as MsgCallBackBool but is a separate class with its own pool, so a
// handler must cast to the kind that was sent for its id.
class MsgCallBackBoolStr final : public MsgRecord<PoolType::MsgCallBackBoolStr> {
public:
    MsgCallbackBool _Cb{};
    std::string _Desc{};

    static MsgCallBackBoolStr* Get(MsgID _Id, const MsgCallbackBool& _cb, const std::string& _desc) {
        auto* m = Take<MsgCallBackBoolStr>();
        m->_ID_ = _Id;
        m->_Cb = _cb;
        m->_Desc = _desc;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Cb = nullptr;
        _Desc = {};
    }
};

class MsgCbVec2Img final : public MsgRecord<PoolType::MsgCbVec2Img> {
public:
    Vector2 _Vec2Start{};
    Vector2 _Vec2End{};
    MsgCallback _Cb{};
    // A plain pointer that the record does not own: Reset sets it to null without deleting the
    // image, which has to outlive the send.
    gui::GImage* _Img{};
    float _Scale{};
    std::string _URL{};

    static MsgCbVec2Img* Get(MsgID _Id, const Vector2& _start, const Vector2& _end, const MsgCallback& _cb, gui::GImage* _img, float _scale, const std::string& _url) {
        auto* m = Take<MsgCbVec2Img>();
        m->_ID_ = _Id;
        m->_Vec2Start = _start;
        m->_Vec2End = _end;
        m->_Cb = _cb;
        m->_Img = _img;
        m->_Scale = _scale;
        m->_URL = _url;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Vec2Start = {};
        _Vec2End = {};
        _Cb = nullptr;
        _Img = nullptr;
        _Scale = 0;
        _URL = {};
    }
};

// Carries the start, end and callback of MsgCbVec2Img without the image, scale and URL. The two
// classes are unrelated, so one cannot be cast to the other.
class MsgCbVec2 final : public MsgRecord<PoolType::MsgCbVec2> {
public:
    Vector2 _Vec2Start{};
    Vector2 _Vec2End{};
    MsgCallback _Cb{};

    static MsgCbVec2* Get(MsgID _Id, const Vector2& _start, const Vector2& _end, const MsgCallback& _cb) {
        auto* m = Take<MsgCbVec2>();
        m->_ID_ = _Id;
        m->_Vec2Start = _start;
        m->_Vec2End = _end;
        m->_Cb = _cb;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Vec2Start = {};
        _Vec2End = {};
        // Clearing the function here keeps an idle record from holding on to captured objects
        // until its next use.
        _Cb = nullptr;
    }
};
