/*
 * Holds the scene's objects and runs the parts of a frame that concern them: delivering queued
 * calls, updating components and resuming routines. Messages and routines added while their own
 * step is running wait for the next frame. The loops go by index, since the code they call may add
 * objects, components or routines.
 */
#include "engine/Scene.h"

#include "engine/Log.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::CreateObject(const std::string& name) {
    // The scene owns the object. The returned pointer stays valid as the list grows, because only
    // the owning pointers move.
    objects_.push_back(std::make_unique<GameObject>(this, name));
    return objects_.back().get();
}

GameObject* Scene::Find(const std::string& name) const {
    // Names may repeat; the object created first is the one found.
    for (auto& o : objects_)
        if (o->name() == name) return o.get();
    return nullptr;
}

void Scene::SendMessage(const std::string& object, const std::string& method, const std::string& text) {
    // The name is looked up now, not at delivery, so the object must already exist.
    GameObject* o = Find(object);
    if (!o) {
        Log::Warning("SendMessage: no scene object named \"" + object + "\"");
        return;
    }
    QueueMessage(o, method, text);
}

void Scene::QueueMessage(GameObject* obj, const std::string& method, const std::string& text) {
    pending_.push_back({obj, method, text});
}

void Scene::DeliverMessages() {
    // Only what was queued before this frame: calls made while delivering wait a frame.
    std::vector<Pending> batch;
    batch.swap(pending_);
    for (auto& p : batch) p.obj->Deliver(p.method, p.text);
}

void Scene::UpdateObject(GameObject* obj) {
    if (!obj || !obj->activeSelf) return;
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (c->enabled) c->Update();
    }
}

void Scene::UpdateAllExcept(GameObject* first) {
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i].get() != first) UpdateObject(objects_[i].get());
}

int Scene::StartRoutine(Routine r) {
    int id = nextRoutine_++;
    routines_.push_back({id, std::move(r), true});
    return id;
}

void Scene::StopRoutine(int id) {
    // The entry is only marked, because a routine may stop itself or another while ResumeRoutines
    // is walking the list.
    for (auto& r : routines_)
        if (r.id == id) r.alive = false;
}

size_t Scene::routineCount() const {
    size_t n = 0;
    for (auto& r : routines_) n += r.alive ? 1 : 0;
    return n;
}

void Scene::ResumeRoutines() {
    size_t count = routines_.size();  // routines started now begin next frame
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        if (!routines_[i].alive) continue;
        // A copy is called, because a routine that starts another can make the list move its
        // entries.
        auto fn = routines_[i].fn;
        bool done = fn();
        if (done && i < routines_.size()) routines_[i].alive = false;
    }
    std::erase_if(routines_, [](const RoutineEntry& r) { return !r.alive; });
}

void Scene::BroadcastFocus(bool focus) {
    // Unlike updates, the broadcasts also reach inactive objects and disabled components.
    for (size_t i = 0; i < objects_.size(); ++i)
        for (size_t j = 0; j < objects_[i]->components_.size(); ++j)
            objects_[i]->components_[j]->OnApplicationFocus(focus);
}

void Scene::BroadcastPause(bool paused) {
    for (size_t i = 0; i < objects_.size(); ++i)
        for (size_t j = 0; j < objects_[i]->components_.size(); ++j)
            objects_[i]->components_[j]->OnApplicationPause(paused);
}

void Scene::BroadcastQuit() {
    for (size_t i = 0; i < objects_.size(); ++i)
        for (size_t j = 0; j < objects_[i]->components_.size(); ++j)
            objects_[i]->components_[j]->OnApplicationQuit();
}

}  // namespace engine
