/*
 * Pooled carriers for a message id plus a few numbers, a flag, strings, points or a BigData. The
 * payload is stored by value, so a sender may pass temporaries to Get and let them go once it
 * returns. Each class is bound to one PoolType, which Take uses both to register the creator and
 * to fetch an object. A listener reads the public members and must copy what it needs later,
 * because the record is cleared for reuse.
 */
#pragma once
#include <cstdint>
#include <string>

#include "framework/bus/Pooled.h"
#include "framework/bus/Vector2.h"
#include "framework/util/BigData.h"

// The plain-value message records, grouped in one header (they differ only in
// payload). Each Get takes a record from its pool and sets the id and every
// payload member; the bus gives it back when the send ends, and Reset clears it.

class MsgNil final : public MsgRecord<PoolType::MsgNil> {
public:
    // The id is the whole message here, yet it still travels in a pooled record so that it has the
    // same base as the others.
    static MsgNil* Get(MsgID _Id) {
        auto* m = Take<MsgNil>();
        m->_ID_ = _Id;
        return m;
    }
    void Reset() override {
        // The same value that MsgRecord gives a new object, so a reset record cannot be mistaken
        // for the last message sent.
        _ID_ = MsgID{};
    }
};

class MsgInt final : public MsgRecord<PoolType::MsgInt> {
public:
    int32_t _Value{};

    static MsgInt* Get(MsgID _Id, int32_t _v) {
        // The first call registers the creator for this pool through a function-local static;
        // later calls go straight to the pool.
        auto* m = Take<MsgInt>();
        m->_ID_ = _Id;
        m->_Value = _v;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Value = 0;
    }
};

class MsgInt2 final : public MsgRecord<PoolType::MsgInt2> {
public:
    int32_t _Value1{};
    int32_t _Value2{};

    // The two numbers are told apart by position alone: Get(id, 3, 7) gives _Value1 = 3 and
    // _Value2 = 7, and swapped arguments still compile.
    static MsgInt2* Get(MsgID _Id, int32_t _v1, int32_t _v2) {
        auto* m = Take<MsgInt2>();
        m->_ID_ = _Id;
        m->_Value1 = _v1;
        m->_Value2 = _v2;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Value1 = 0;
        _Value2 = 0;
    }
};

class MsgInt3 final : public MsgRecord<PoolType::MsgInt3> {
public:
    int32_t _Value1{};
    int32_t _Value2{};
    int32_t _Value3{};

    static MsgInt3* Get(MsgID _Id, int32_t _v1, int32_t _v2, int32_t _v3) {
        auto* m = Take<MsgInt3>();
        m->_ID_ = _Id;
        m->_Value1 = _v1;
        m->_Value2 = _v2;
        m->_Value3 = _v3;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Value1 = 0;
        _Value2 = 0;
        _Value3 = 0;
    }
};

class MsgInt4 final : public MsgRecord<PoolType::MsgInt4> {
public:
    int32_t _Value1{};
    int32_t _Value2{};
    int32_t _Value3{};
    int32_t _Value4{};

    static MsgInt4* Get(MsgID _Id, int32_t _v1, int32_t _v2, int32_t _v3, int32_t _v4) {
        auto* m = Take<MsgInt4>();
        m->_ID_ = _Id;
        m->_Value1 = _v1;
        m->_Value2 = _v2;
        m->_Value3 = _v3;
        m->_Value4 = _v4;
        return m;
    }
    // A new payload member needs a line in Get and one here; left out of both, it would keep the
    // number of an earlier message when the object is reused.
    void Reset() override {
        _ID_ = MsgID{};
        _Value1 = 0;
        _Value2 = 0;
        _Value3 = 0;
        _Value4 = 0;
    }
};

class MsgLong final : public MsgRecord<PoolType::MsgLong> {
public:
    // For values beyond 32 bits: 3000000000 fits here, but is above the 2147483647 that MsgInt can
    // hold.
    int64_t _Value{};

    static MsgLong* Get(MsgID _Id, int64_t _v) {
        auto* m = Take<MsgLong>();
        m->_ID_ = _Id;
        m->_Value = _v;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Value = 0;
    }
};

class MsgString final : public MsgRecord<PoolType::MsgString> {
public:
    std::string _Value{};

    static MsgString* Get(MsgID _Id, const std::string& _v) {
        auto* m = Take<MsgString>();
        m->_ID_ = _Id;
        // Copies the text into the record's own string, so the caller's string may change or be
        // destroyed afterwards.
        m->_Value = _v;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        // Assigning an empty list leaves an empty string, so old text does not stay readable in an
        // idle record.
        _Value = {};
    }
};

class MsgString2 final : public MsgRecord<PoolType::MsgString2> {
public:
    std::string _Value1{};
    std::string _Value2{};

    static MsgString2* Get(MsgID _Id, const std::string& _v1, const std::string& _v2) {
        auto* m = Take<MsgString2>();
        m->_ID_ = _Id;
        m->_Value1 = _v1;
        m->_Value2 = _v2;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Value1 = {};
        _Value2 = {};
    }
};

class MsgStringLong final : public MsgRecord<PoolType::MsgStringLong> {
public:
    std::string _ValueStr{};
    int64_t _ValueLong{};

    static MsgStringLong* Get(MsgID _Id, const std::string& _v1, int64_t _v2) {
        auto* m = Take<MsgStringLong>();
        m->_ID_ = _Id;
        m->_ValueStr = _v1;
        m->_ValueLong = _v2;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _ValueStr = {};
        _ValueLong = 0;
    }
};

class MsgIntVec2 final : public MsgRecord<PoolType::MsgIntVec2> {
public:
    int32_t _Value1{};
    // One point; the 2 belongs to the name of the vector type and does not count the points.
    Vector2 _Vec2{};

    static MsgIntVec2* Get(MsgID _Id, int32_t _v1, const Vector2& _v2) {
        auto* m = Take<MsgIntVec2>();
        m->_ID_ = _Id;
        m->_Value1 = _v1;
        m->_Vec2 = _v2;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Value1 = 0;
        _Vec2 = {};
    }
};

class MsgVec final : public MsgRecord<PoolType::MsgVec> {
public:
    Vector2 _Vec{};

    // Vector2 converts implicitly from types with x and y, so a toolkit point can be passed
    // directly. The temporary this makes lives until the call ends, and the value is copied before
    // that.
    static MsgVec* Get(MsgID _Id, const Vector2& _v) {
        auto* m = Take<MsgVec>();
        m->_ID_ = _Id;
        m->_Vec = _v;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Vec = {};
    }
};

class MsgInt2Vec2 final : public MsgRecord<PoolType::MsgInt2Vec2> {
public:
    int32_t _Value1{};
    int32_t _Value2{};
    Vector2 _Vec2{};

    static MsgInt2Vec2* Get(MsgID _Id, int32_t _v1, int32_t _v2, const Vector2& _v3) {
        auto* m = Take<MsgInt2Vec2>();
        m->_ID_ = _Id;
        m->_Value1 = _v1;
        m->_Value2 = _v2;
        m->_Vec2 = _v3;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Value1 = 0;
        _Value2 = 0;
        _Vec2 = {};
    }
};

class MsgVec2B final : public MsgRecord<PoolType::MsgVec2B> {
public:
    bool _B{};
    Vector2 _Vec2{};

    // The flag comes before the point, the reverse of the order in the class name.
    static MsgVec2B* Get(MsgID _Id, bool _v1, const Vector2& _v2) {
        auto* m = Take<MsgVec2B>();
        m->_ID_ = _Id;
        m->_B = _v1;
        m->_Vec2 = _v2;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _B = false;
        _Vec2 = {};
    }
};

class MsgBigData final : public MsgRecord<PoolType::MsgBigData> {
public:
    BigData _Value{};

    static MsgBigData* Get(MsgID _Id, const BigData& _v) {
        auto* m = Take<MsgBigData>();
        m->_ID_ = _Id;
        m->_Value = _v;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        // Replaces the value with a default-built BigData, as in a newly made record.
        _Value = {};
    }
};
