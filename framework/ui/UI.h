#pragma once

// A game view as the singleton windows see it: the tip and the close they
// pass on.
class UI {
public:
    virtual ~UI() = default;
    virtual void OnTip() = 0;
    virtual void Close() = 0;
};
