/*
 * Pooled records that bring a task pointer, a group UI pointer, a TaskType with a number, or a
 * guide target to a listener. Get draws an object through Take and fills it for one send; Reset
 * puts the members back to their initial values, so a reused record carries nothing over. The
 * TaskData, ElsGroupUI and GComponent pointers are borrowed: no record here deletes them, so the
 * object must live as long as a listener uses it.
 */
#pragma once
#include <cstdint>

#include "framework/bus/Pooled.h"
#include "framework/bus/TaskType.h"
#include "framework/bus/Vector2.h"
#include "framework/util/BigData.h"

// Types of the shell, the block puzzle and the toolkit, known here only by name.
class TaskData;
class ElsGroupUI;
namespace gui { class GComponent; }

// The message records that carry a type of a higher layer, grouped in one
// header; those types travel by pointer.

class MsgTaskData final : public MsgRecord<PoolType::MsgTaskData> {
public:
    TaskData* _Value{};

    static MsgTaskData* Get(MsgID _Id, TaskData* _v) {
        // Take fetches from the pool named by the class's PoolType and casts to the type given
        // here without a check, so each record needs its own tag and must pass its own class.
        auto* m = Take<MsgTaskData>();
        m->_ID_ = _Id;
        m->_Value = _v;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Value = nullptr;
    }
};

class Msg1010GroupUI final : public MsgRecord<PoolType::Msg1010GroupUI> {
public:
    ElsGroupUI* _GroupUI{};

    static Msg1010GroupUI* Get(MsgID _Id, ElsGroupUI* _v) {
        auto* m = Take<Msg1010GroupUI>();
        m->_ID_ = _Id;
        m->_GroupUI = _v;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _GroupUI = nullptr;
    }
};

class MsgTaskType final : public MsgRecord<PoolType::MsgTaskType> {
public:
    TaskType _Value{};
    int32_t _Value2{};
    bool _IsAdd{};

    static MsgTaskType* Get(MsgID _Id, TaskType _v1, int32_t _Value2, bool isAdd) {
        auto* m = Take<MsgTaskType>();
        m->_ID_ = _Id;
        m->_Value = _v1;
        // The parameter hides the member of the same name; only m-> reaches the record's field.
        m->_Value2 = _Value2;
        m->_IsAdd = isAdd;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Value = TaskType{};
        _Value2 = 0;
        _IsAdd = false;
    }
};

class MsgTaskTypeBig final : public MsgRecord<PoolType::MsgTaskTypeBig> {
public:
    TaskType _Value{};
    BigData _Value2{};

    static MsgTaskTypeBig* Get(MsgID _Id, TaskType _v1, const BigData& _v2) {
        auto* m = Take<MsgTaskTypeBig>();
        m->_ID_ = _Id;
        m->_Value = _v1;
        m->_Value2 = _v2;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Value = TaskType{};
        _Value2 = {};
    }
};

class MsgGuide final : public MsgRecord<PoolType::MsgGuide> {
public:
    int32_t _Value1{};
    int32_t _Value2{};
    Vector2 _Target{};
    gui::GComponent* _UI{};

    static MsgGuide* Get(MsgID _Id, int32_t _v1, int32_t _v2, const Vector2& _target, gui::GComponent* _ui) {
        auto* m = Take<MsgGuide>();
        m->_ID_ = _Id;
        m->_Value1 = _v1;
        m->_Value2 = _v2;
        m->_Target = _target;
        m->_UI = _ui;
        return m;
    }
    void Reset() override {
        _ID_ = MsgID{};
        _Value1 = 0;
        _Value2 = 0;
        _Target = {};
        // Drops the address without touching the component, which the record does not own.
        _UI = nullptr;
    }
};
