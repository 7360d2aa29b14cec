#pragma once
#include <cstdint>
#include <functional>

class IMsg;
class IMsgRst;

// A handler answers a record with a pooled result or nullptr.
using MsgHandler = std::function<IMsgRst*(IMsg*)>;

// A participant of the bus.
class IMessager {
public:
    virtual ~IMessager() = default;
    // True, with the handler, when the participant has bound id. The handler
    // stays valid while the participant lives (bindings are never removed).
    virtual bool TryValue(uint16_t id, const MsgHandler*& handler) = 0;
};
