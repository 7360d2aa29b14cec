#pragma once
#include <cstdint>
#include <unordered_map>

#include "framework/bus/IMessager.h"
#include "framework/bus/MsgID.h"

// The usual participant: a map of bindings, first binding of an id wins.
// Construction binds ScreenSwitch and ChangeTheme to the (overridable)
// _ScreenSwith and _UpdateTheme, then joins the bus, so every messager joins
// in creation order before the rest of its own construction runs.
class MessagerBase : public IMessager {
public:
    MessagerBase();
    ~MessagerBase() override;
    MessagerBase(const MessagerBase&) = delete;
    MessagerBase& operator=(const MessagerBase&) = delete;

    bool TryValue(uint16_t id, const MsgHandler*& handler) override;
    // Ends the messager part of creation: joins the bus. A constructor cannot
    // reach a subclass's override, so the base constructor always runs this
    // version; a class that must not join yet uses the DeferBusJoin constructor
    // and joins (or runs its own InitBind) later.
    virtual void InitBind();
    virtual IMsgRst* _ScreenSwith(IMsg* arg);
    virtual IMsgRst* _UpdateTheme(IMsg* arg);
    // Ignored when the id is already bound on this messager.
    virtual void Bind(uint16_t id, MsgHandler handler);
    void Bind(MsgID id, MsgHandler handler) { Bind(static_cast<uint16_t>(id), std::move(handler)); }

    std::unordered_map<uint16_t, MsgHandler> _Data;

protected:
    struct DeferBusJoin {};
    explicit MessagerBase(DeferBusJoin);

private:
    void BindCommon();
};
