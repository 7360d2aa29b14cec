/*
 * Turns plain arguments into pooled records and sends them over the bus. Each Send overload picks
 * the record kind from its argument types, fills one through Get and passes it to the first
 * overload, the single way into MessageCenter. The named helpers fix the id on top of that, and
 * those that ask a question go through answer, which logs a missing reply. Sending is synchronous,
 * so the handlers have finished when a helper returns.
 */
#include "framework/bus/Msg.h"

#include "engine/Log.h"
#include "framework/bus/IMsgRst.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/MsgGameRecords.h"
#include "framework/bus/MsgRecords.h"

// Passing true returns the last handler's own result; with false the bus would put an int result
// of 0 in its place. The record goes back to its pool before this returns, so callers must not use
// msg afterwards.
IMsgRst* Msg::Send(IMsg* msg) { return MessageCenter::SendMessage(msg, true); }
IMsgRst* Msg::Send(MsgID id) { return Send(MsgNil::Get(id)); }
IMsgRst* Msg::Send(MsgID id, int32_t v) { return Send(MsgInt::Get(id, v)); }
IMsgRst* Msg::Send(MsgID id, int32_t v1, int32_t v2) { return Send(MsgInt2::Get(id, v1, v2)); }
IMsgRst* Msg::Send(MsgID id, int32_t v1, int32_t v2, int32_t v3) { return Send(MsgInt3::Get(id, v1, v2, v3)); }
IMsgRst* Msg::Send(MsgID id, int32_t v1, int32_t v2, const MsgCallback& cb) {
    return Send(MsgInt2Cb::Get(id, v1, v2, cb));
}
IMsgRst* Msg::Send(MsgID id, const std::string& v1, int32_t v2, const MsgCallback& cb) {
    return Send(MsgStringCb::Get(id, v1, v2, cb));
}
IMsgRst* Msg::Send(MsgID id, const std::string& v) { return Send(MsgString::Get(id, v)); }
IMsgRst* Msg::Send(MsgID id, const std::string& v1, const std::string& v2) {
    return Send(MsgString2::Get(id, v1, v2));
}
IMsgRst* Msg::Send(MsgID id, const std::string& v1, int64_t v2) { return Send(MsgStringLong::Get(id, v1, v2)); }
IMsgRst* Msg::Send(MsgID id, int32_t v1, int32_t v2, const Vector2& v3) {
    return Send(MsgInt2Vec2::Get(id, v1, v2, v3));
}
IMsgRst* Msg::Send(MsgID id, const Vector2& v) { return Send(MsgVec::Get(id, v)); }
// The record takes the flag before the vector, the reverse of the order here.
IMsgRst* Msg::Send(MsgID id, const Vector2& v, bool b) { return Send(MsgVec2B::Get(id, b, v)); }
IMsgRst* Msg::Send(MsgID id, TaskData* v) { return Send(MsgTaskData::Get(id, v)); }
IMsgRst* Msg::Send(MsgID id, ElsGroupUI* v) { return Send(Msg1010GroupUI::Get(id, v)); }
IMsgRst* Msg::Send(MsgID id, TaskType type, int32_t amount, bool add) {
    return Send(MsgTaskType::Get(id, type, amount, add));
}
IMsgRst* Msg::Send(MsgID id, const MsgCallbackBool& cb) { return Send(MsgCallBackBool::Get(id, cb)); }
IMsgRst* Msg::Send(MsgID id, const Vector2& start, const Vector2& end, const MsgCallback& cb, gui::GImage* img,
                   float scale, const std::string& url) {
    return Send(MsgCbVec2Img::Get(id, start, end, cb, img, scale, url));
}

namespace {
// The result of a question, or nullptr with a log line when nobody answered.
IMsgRst* answer(MsgID id, const char* what) {
    // The result is also null when handlers ran but the last one returned nullptr, so the log line
    // covers both cases.
    IMsgRst* r = Msg::Send(id);
    if (!r) engine::Log::Warning(std::string(what) + ": nothing answered");
    return r;
}
}  // namespace

// When no handler takes the request, cb is never called, so a caller cannot count on it to
// continue.
void Msg::ShowVideo(const MsgCallbackBool& cb) { Send(MsgID::ShowVideo, cb); }
void Msg::ShowIntersVideo(const MsgCallbackBool& cb) { Send(MsgID::ShowIntersVideo, cb); }
void Msg::ShowInterstitial(const MsgCallbackBool& cb) { Send(MsgID::ShowInterstitial, cb); }

bool Msg::HasVideo() {
    IMsgRst* r = answer(MsgID::HasVideo, "HasVideo");
    return r && r->_B();
}
bool Msg::HasIntersVideo() {
    IMsgRst* r = answer(MsgID::HasInterstitialVideo, "HasIntersVideo");
    return r && r->_B();
}
int32_t Msg::GetCoins() {
    IMsgRst* r = answer(MsgID::GetCoin, "GetCoins");
    // A balance of 0 and a missing answer look the same to the caller; only the log tells them
    // apart.
    return r ? r->_I() : 0;
}
int32_t Msg::GetTaskRed() {
    IMsgRst* r = answer(MsgID::GetTaskRed, "GetTaskRed");
    return r ? r->_I() : 0;
}

void Msg::UseCoin(int32_t num) { Send(MsgID::UseCoin, num); }
void Msg::InComeCoins(int32_t num, const std::string& label) {
    Send(MsgID::InCome, num);
    // Goes out after the InCome handlers have finished, and also when none of them took the coins.
    Send(MsgID::UmengLog, std::string("InCome"), label);
}
void Msg::PlaySound(const std::string& clip) { Send(MsgID::PlayClipSound, clip); }
void Msg::PlayLoopBeizer(const Vector2& start, const Vector2& end, const MsgCallback& cb, gui::GImage* img,
                         float scale, const std::string& url) {
    Send(MsgID::PlayLoopBeizer, start, end, cb, img, scale, url);
}
void Msg::UmengLog(const std::string& title, const std::string& desc) { Send(MsgID::UmengLog, title, desc); }
