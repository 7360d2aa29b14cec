#pragma once
#include <cstdint>
#include <string>

// A handler's result: one value read through five views. A view a class does
// not carry throws NotImplementedException. Valid until the bus's next tick.
class IMsgRst {
public:
    virtual ~IMsgRst() = default;
    virtual int64_t _L() const = 0;
    virtual int32_t _I() const = 0;
    virtual bool _B() const = 0;
    virtual std::string _S() const = 0;
    virtual float _F() const = 0;
};
