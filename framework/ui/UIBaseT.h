#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/UIBaseSingle.h"

// One instance per window class T, made (and built) on first use; a closed
// window's instance is dropped and the next Instance builds a new one.
template <class T>
class UIBaseT : public UIBaseSingle {
public:
    static T* Instance() {
        if (!msInstance) {
            retired().reset();
            msInstance.reset(new T());
            msInstance->Build();
        }
        return msInstance.get();
    }
    // The instance when one exists, without making one.
    static T* Existing() { return msInstance.get(); }

    static std::unique_ptr<T> msInstance;

protected:
    explicit UIBaseT(std::string wndName) : UIBaseSingle(std::move(wndName)) {}

    void DropInstance() override {
        if (msInstance.get() != this) return;
        // Kept until the next instance is made: the close that dropped it may
        // still be running in one of its own members.
        retired() = std::move(msInstance);
        CallLater([] { retired().reset(); });
    }

private:
    static std::unique_ptr<T>& retired() {
        static std::unique_ptr<T> r;
        return r;
    }
};

template <class T>
std::unique_ptr<T> UIBaseT<T>::msInstance;
