#pragma once
#include "engine/GameObject.h"

class SceneObjectExtension {
public:
    // The object's component of type T, or a new one added when it has none.
    template <class T>
    static T* GetAddComponent(engine::GameObject* obj) {
        if (!obj) return nullptr;
        if (T* c = obj->template GetComponent<T>()) return c;
        return obj->template AddComponent<T>();
    }
};
