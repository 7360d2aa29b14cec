#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Time.h"
#include "framework/bus/MessagerBase.h"
#include "framework/bus/MsgCallbackRecords.h"
#include "framework/bus/MsgGameRecords.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"

// A test participant: binds the ids it is given and writes down every record
// it sees, as "Id" or "Id:value" (MsgInt, MsgString, MsgString2, MsgTaskType).
// Bound after the managers under test, it only listens where they answer, and
// it answers ids nobody else binds with `answer` (an int result) when set.
class BusProbe : public MessagerBase {
public:
    struct Seen {
        MsgID id;
        std::string text;
        double at;  // game seconds
    };

    explicit BusProbe(std::initializer_list<MsgID> ids) {
        for (MsgID id : ids)
            Bind(id, [this, id](IMsg* m) -> IMsgRst* {
                seen.push_back({id, Describe(m), engine::Time::time()});
                auto it = answers.find(static_cast<uint16_t>(id));
                if (it == answers.end()) return nullptr;
                return it->second.isBool ? static_cast<IMsgRst*>(MsgRstBool::Get(it->second.value != 0))
                                         : static_cast<IMsgRst*>(MsgRstInt::Get(it->second.value));
            });
    }

    void AnswerInt(MsgID id, int32_t v) { answers[static_cast<uint16_t>(id)] = {v, false}; }
    void AnswerBool(MsgID id, bool v) { answers[static_cast<uint16_t>(id)] = {v ? 1 : 0, true}; }

    // The texts seen for one id, in order.
    std::vector<std::string> Of(MsgID id) const {
        std::vector<std::string> out;
        for (auto& s : seen)
            if (s.id == id) out.push_back(s.text);
        return out;
    }
    size_t Count(MsgID id) const { return Of(id).size(); }

    static std::string Describe(IMsg* m) {
        if (auto* i = dynamic_cast<MsgInt*>(m)) return std::to_string(i->_Value);
        if (auto* s = dynamic_cast<MsgString*>(m)) return s->_Value;
        if (auto* s2 = dynamic_cast<MsgString2*>(m)) return s2->_Value1 + "|" + s2->_Value2;
        if (auto* t = dynamic_cast<MsgTaskType*>(m))
            return std::to_string(static_cast<int32_t>(t->_Value)) + "," + std::to_string(t->_Value2) + "," +
                   (t->_IsAdd ? "add" : "set");
        if (auto* f = dynamic_cast<MsgCbVec2Img*>(m)) {
            lastFlight() = f->_Cb;
            return "flight";
        }
        if (auto* cb = dynamic_cast<MsgCallBackBool*>(m)) {
            lastBoolCb() = cb->_Cb;
            return "cb";
        }
        return "";
    }
    // The callback of the last MsgCallBackBool seen by any probe.
    static MsgCallbackBool& lastBoolCb() {
        static MsgCallbackBool cb;
        return cb;
    }

    // The arrival callback of the last coin flight seen by any probe.
    static MsgCallback& lastFlight() {
        static MsgCallback cb;
        return cb;
    }

    std::vector<Seen> seen;

private:
    struct Answer {
        int32_t value;
        bool isBool;
    };
    std::unordered_map<uint16_t, Answer> answers;
};
