#pragma once
#include <functional>

#include "framework/pools/PoolBase.h"

// The pool of one type; it creates objects of the type's class with the
// creator registered for that type.
class PoolsGeneral : public PoolBase {
public:
    using Creator = std::function<IPool*()>;
    PoolsGeneral(PoolType t, Creator creator);

    IPool* Get() override;

private:
    Creator creator_;
};
