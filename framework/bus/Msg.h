#pragma once
#include <cstdint>
#include <string>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/bus/MsgID.h"
#include "framework/bus/TaskType.h"
#include "framework/bus/Vector2.h"

class IMsg;
class IMsgRst;
class TaskData;
class ElsGroupUI;
namespace gui { class GImage; }

// The helpers nearly every send goes through: each takes a record of its kind
// from its pool, fills it and sends it; the result is valid until the next tick.
class Msg {
public:
    static IMsgRst* Send(IMsg* msg);
    static IMsgRst* Send(MsgID id);                                                    // MsgNil
    static IMsgRst* Send(MsgID id, int32_t v);                                         // MsgInt
    static IMsgRst* Send(MsgID id, int32_t v1, int32_t v2);                            // MsgInt2
    static IMsgRst* Send(MsgID id, int32_t v1, int32_t v2, int32_t v3);                // MsgInt3
    static IMsgRst* Send(MsgID id, int32_t v1, int32_t v2, const MsgCallback& cb);     // MsgInt2Cb
    static IMsgRst* Send(MsgID id, const std::string& v1, int32_t v2, const MsgCallback& cb);  // MsgStringCb
    static IMsgRst* Send(MsgID id, const std::string& v);                              // MsgString
    static IMsgRst* Send(MsgID id, const std::string& v1, const std::string& v2);      // MsgString2
    static IMsgRst* Send(MsgID id, const std::string& v1, int64_t v2);                 // MsgStringLong
    static IMsgRst* Send(MsgID id, int32_t v1, int32_t v2, const Vector2& v3);         // MsgInt2Vec2
    static IMsgRst* Send(MsgID id, const Vector2& v);                                  // MsgVec
    static IMsgRst* Send(MsgID id, const Vector2& v, bool b);                          // MsgVec2B
    static IMsgRst* Send(MsgID id, TaskData* v);                                       // MsgTaskData
    static IMsgRst* Send(MsgID id, ElsGroupUI* v);                                     // Msg1010GroupUI
    static IMsgRst* Send(MsgID id, TaskType type, int32_t amount, bool add);           // MsgTaskType
    static IMsgRst* Send(MsgID id, const MsgCallbackBool& cb);                         // MsgCallBackBool
    static IMsgRst* Send(MsgID id, const Vector2& start, const Vector2& end, const MsgCallback& cb,
                         gui::GImage* img, float scale, const std::string& url);       // MsgCbVec2Img

    // Fixed-id helpers. Those that read a result answer false or 0, with a log
    // line, when nothing answered.
    static void ShowVideo(const MsgCallbackBool& cb);
    static void ShowIntersVideo(const MsgCallbackBool& cb);
    static void ShowInterstitial(const MsgCallbackBool& cb);
    static bool HasVideo();
    static bool HasIntersVideo();
    static int32_t GetCoins();
    static void UseCoin(int32_t num);
    static void InComeCoins(int32_t num, const std::string& label);
    static void PlaySound(const std::string& clip);
    static void PlayLoopBeizer(const Vector2& start, const Vector2& end, const MsgCallback& cb, gui::GImage* img,
                               float scale, const std::string& url);
    static void UmengLog(const std::string& title, const std::string& desc);
    static int32_t GetTaskRed();
};
