#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Scene;

// A named scene object holding components in the order they were added.
class GameObject {
public:
    GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    Scene* scene() const { return scene_; }

    // Adds a component; Awake runs before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    size_t componentCount() const { return components_.size(); }
    Component* componentAt(size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

    // Queues a call of the named method on every component that registered it.
    // It is delivered on the next frame, never inside this call.
    void SendMessage(const std::string& method, const std::string& text = std::string());

    bool activeSelf = true;

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);
    void Deliver(const std::string& method, const std::string& text);

    Scene* scene_;
    std::string name_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
