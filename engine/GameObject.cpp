/*
 * Attaching stores a component and wakes it at once, while a message is handed to the scene's
 * queue and reaches the components later through Deliver.
 */
#include "engine/GameObject.h"

#include "engine/Scene.h"

namespace engine {

void GameObject::Attach(std::unique_ptr<Component> c) {
    // The back pointer and the list entry are both in place before Awake, so Awake can already
    // find its object and its siblings.
    c->gameObject_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    raw->Awake();
}

void GameObject::SendMessage(const std::string& method, const std::string& text) {
    if (scene_) scene_->QueueMessage(this, method, text);
}

void GameObject::Deliver(const std::string& method, const std::string& text) {
    // Index walk: a method may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (const auto* m = c->FindMethod(method)) {
            // Calling a copy keeps the callable alive even if the call changes the component's own
            // methods.
            auto fn = *m;
            fn(text);
        }
    }
}

}  // namespace engine
