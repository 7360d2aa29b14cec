#pragma once
#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class GameObject;

// A behaviour attached to a scene object. The engine calls Awake once when it
// is added, Update once per frame in the order components were added, and the
// focus, pause and quit notices. Methods registered by name can be reached with
// GameObject::SendMessage, delivered on a later frame.
class Component {
public:
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void Update() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    GameObject* gameObject() const { return gameObject_; }
    bool enabled = true;

    using Method = std::function<void(const std::string&)>;
    // Makes this component answer SendMessage(name, text).
    void RegisterMethod(const std::string& name, Method method) { methods_[name] = std::move(method); }
    const Method* FindMethod(const std::string& name) const {
        auto it = methods_.find(name);
        return it == methods_.end() ? nullptr : &it->second;
    }

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    std::unordered_map<std::string, Method> methods_;
};

}  // namespace engine
