/*
 * Implements the typed results that handlers return, each readable as long, int, bool, string or
 * float. Get stores one value in a pooled object, and the views convert it on every read without
 * changing it. Conversions differ by class: some narrow or clamp, some give a fixed answer, and
 * those with no meaning throw through fails. Callers therefore need to know which class they hold
 * before they choose a view.
 */
#include "framework/bus/MsgResults.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "framework/bus/NotImplementedException.h"

namespace {
// Being noreturn, it can be the whole body of a view that must return a value. The text reads, for
// example, "MsgRstStr cannot be read as _F".
[[noreturn]] void fails(const char* cls, const char* view) {
    throw NotImplementedException(std::string(cls) + " cannot be read as " + view);
}

template <class T>
std::string toText(T v) {
    // Ample room: an int64_t takes at most 20 characters. to_chars writes no terminating zero, so
    // r.ptr marks the end of the text. A float gets its shortest exact form, so 1.0f becomes "1".
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Truncation towards zero without the undefined overflow of a plain cast.
template <class I>
I truncated(float v) {
    // NaN fails both comparisons below and would reach the cast, so it is caught first.
    if (std::isnan(v)) return 0;
    // For int32_t the maximum 2147483647 rounds up to 2147483648 as a float, which the cast could
    // not hold; hence >= and not >. The next smaller float, 2147483520, converts normally.
    if (v >= static_cast<float>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    if (v <= static_cast<float>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    return static_cast<I>(v);
}
}  // namespace

MsgRstInt* MsgRstInt::Get(int32_t v) {
    auto* r = Take<MsgRstInt>();
    r->_Result = v;
    return r;
}
int64_t MsgRstInt::_L() const { return _Result; }
int32_t MsgRstInt::_I() const { return _Result; }
bool MsgRstInt::_B() const { return _Result == 1; }
std::string MsgRstInt::_S() const { return toText(_Result); }
// Whole numbers beyond 16777216 may be rounded: 16777217 reads as 16777216.
float MsgRstInt::_F() const { return static_cast<float>(_Result); }

MsgRstFloat* MsgRstFloat::Get(float v) {
    auto* r = Take<MsgRstFloat>();
    r->_Result = v;
    return r;
}
int64_t MsgRstFloat::_L() const { return truncated<int64_t>(_Result); }
int32_t MsgRstFloat::_I() const { return truncated<int32_t>(_Result); }
bool MsgRstFloat::_B() const { return _Result == 1.0f; }
std::string MsgRstFloat::_S() const { return toText(_Result); }
float MsgRstFloat::_F() const { return _Result; }

MsgRstLong* MsgRstLong::Get(int64_t v) {
    auto* r = Take<MsgRstLong>();
    r->_Result = v;
    return r;
}
int64_t MsgRstLong::_L() const { return _Result; }
// Wraps instead of clamping as the float result does: 4294967297 reads as 1, and 3000000000 as
// -1294967296.
int32_t MsgRstLong::_I() const { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(_Result))); }
// Differs from MsgRstInt: a stored 2 is true here but false there, so changing a handler's result
// class can change what a _B caller sees.
bool MsgRstLong::_B() const { return _Result != 0; }
std::string MsgRstLong::_S() const { return toText(_Result); }
float MsgRstLong::_F() const { return static_cast<float>(_Result); }

MsgRstStr* MsgRstStr::Get(const std::string& v) {
    auto* r = Take<MsgRstStr>();
    r->_Result = v;
    return r;
}
int64_t MsgRstStr::_L() const { return 0; }
int32_t MsgRstStr::_I() const { return 0; }
bool MsgRstStr::_B() const { return false; }
std::string MsgRstStr::_S() const { return _Result; }
float MsgRstStr::_F() const { fails("MsgRstStr", "_F"); }

MsgRstBool* MsgRstBool::Get(bool v) {
    auto* r = Take<MsgRstBool>();
    r->_Result = v;
    return r;
}
int64_t MsgRstBool::_L() const { return _Result ? 1 : 0; }
int32_t MsgRstBool::_I() const { return _Result ? 1 : 0; }
bool MsgRstBool::_B() const { return _Result; }
std::string MsgRstBool::_S() const { return _Result ? "True" : "False"; }
float MsgRstBool::_F() const { fails("MsgRstBool", "_F"); }

MsgRstBigData* MsgRstBigData::Get(const BigData& v) {
    auto* r = Take<MsgRstBigData>();
    r->_Result = v;
    return r;
}
int64_t MsgRstBigData::_L() const { fails("MsgRstBigData", "_L"); }
int32_t MsgRstBigData::_I() const { fails("MsgRstBigData", "_I"); }
bool MsgRstBigData::_B() const { fails("MsgRstBigData", "_B"); }
std::string MsgRstBigData::_S() const { return _Result.ToLongNum(true); }
float MsgRstBigData::_F() const { fails("MsgRstBigData", "_F"); }

MsgRstListTaskData* MsgRstListTaskData::Get(const std::vector<TaskData*>& v) {
    auto* r = Take<MsgRstListTaskData>();
    // Copies the list but not the tasks: the pointers still refer to the caller's TaskData
    // objects, which this result does not own.
    r->_Result = v;
    return r;
}
int64_t MsgRstListTaskData::_L() const { fails("MsgRstListTaskData", "_L"); }
int32_t MsgRstListTaskData::_I() const { fails("MsgRstListTaskData", "_I"); }
bool MsgRstListTaskData::_B() const { fails("MsgRstListTaskData", "_B"); }
std::string MsgRstListTaskData::_S() const { fails("MsgRstListTaskData", "_S"); }
float MsgRstListTaskData::_F() const { fails("MsgRstListTaskData", "_F"); }
