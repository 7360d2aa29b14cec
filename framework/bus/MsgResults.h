#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/bus/Pooled.h"
#include "framework/util/BigData.h"

class TaskData;

// Every handler result, grouped in one header: each carries one value in
// _Result and maps it onto the five views; a view marked "fails" throws
// NotImplementedException. Get takes one from its pool; the bus gives it back
// at its next tick.

class MsgRstInt final : public MsgResult<PoolType::MsgRstInt> {
public:
    int32_t _Result = 0;
    static MsgRstInt* Get(int32_t v);
    // A fresh pooled result holding 1 or 0, taken at each call.
    static MsgRstInt* One() { return Get(1); }
    static MsgRstInt* Zero() { return Get(0); }
    void Reset() override { _Result = 0; }
    int64_t _L() const override;
    int32_t _I() const override;
    bool _B() const override;  // true only for exactly 1
    std::string _S() const override;
    float _F() const override;
};

class MsgRstFloat final : public MsgResult<PoolType::MsgRstFloat> {
public:
    float _Result = 0;
    static MsgRstFloat* Get(float v);
    static MsgRstFloat* One() { return Get(1.0f); }
    static MsgRstFloat* Zero() { return Get(0.0f); }
    void Reset() override { _Result = 0; }
    int64_t _L() const override;  // truncated towards zero
    int32_t _I() const override;  // truncated towards zero
    bool _B() const override;     // value == 1.0
    std::string _S() const override;
    float _F() const override;
};

class MsgRstLong final : public MsgResult<PoolType::MsgRstLong> {
public:
    int64_t _Result = 0;
    static MsgRstLong* Get(int64_t v);
    void Reset() override { _Result = 0; }
    int64_t _L() const override;
    int32_t _I() const override;  // the low 32 bits
    bool _B() const override;     // value != 0
    std::string _S() const override;
    float _F() const override;
};

class MsgRstStr final : public MsgResult<PoolType::MsgRstStr> {
public:
    std::string _Result;
    static MsgRstStr* Get(const std::string& v);
    void Reset() override { _Result.clear(); }
    int64_t _L() const override;  // 0: the text is never parsed
    int32_t _I() const override;  // 0
    bool _B() const override;     // false
    std::string _S() const override;
    float _F() const override;    // fails
};

class MsgRstBool final : public MsgResult<PoolType::MsgRstBool> {
public:
    bool _Result = false;
    static MsgRstBool* Get(bool v);
    void Reset() override { _Result = false; }
    int64_t _L() const override;
    int32_t _I() const override;
    bool _B() const override;
    std::string _S() const override;  // "True" or "False"
    float _F() const override;        // fails
};

class MsgRstBigData final : public MsgResult<PoolType::MsgRstBigData> {
public:
    BigData _Result;
    static MsgRstBigData* Get(const BigData& v);
    void Reset() override { _Result = BigData(); }
    int64_t _L() const override;      // fails
    int32_t _I() const override;      // fails
    bool _B() const override;         // fails
    std::string _S() const override;  // the long text form with separators
    float _F() const override;        // fails
};

// Read through _Result by the caller; every view fails.
class MsgRstListTaskData final : public MsgResult<PoolType::MsgRstListTaskData> {
public:
    std::vector<TaskData*> _Result;
    static MsgRstListTaskData* Get(const std::vector<TaskData*>& v);
    void Reset() override { _Result.clear(); }
    int64_t _L() const override;
    int32_t _I() const override;
    bool _B() const override;
    std::string _S() const override;
    float _F() const override;
};
