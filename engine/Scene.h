#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

// The scene: its objects in creation order, the queue of calls by name and the
// routines resumed once per frame.
class Scene {
public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject* CreateObject(const std::string& name);
    GameObject* Find(const std::string& name) const;
    size_t objectCount() const { return objects_.size(); }
    GameObject* objectAt(size_t i) const { return i < objects_.size() ? objects_[i].get() : nullptr; }

    // SendMessage by object name; an unknown object is logged and ignored.
    void SendMessage(const std::string& object, const std::string& method, const std::string& text = std::string());

    // A routine is resumed once per frame until it returns true (done).
    using Routine = std::function<bool()>;
    int StartRoutine(Routine r);
    void StopRoutine(int id);
    size_t routineCount() const;

    // Frame steps, called by the engine in frame order.
    void DeliverMessages();          // calls queued by name on earlier frames
    void UpdateObject(GameObject* obj);
    void UpdateAllExcept(GameObject* first);
    void ResumeRoutines();
    void BroadcastFocus(bool focus);
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    void QueueMessage(GameObject* obj, const std::string& method, const std::string& text);

private:
    struct Pending { GameObject* obj; std::string method; std::string text; };
    struct RoutineEntry { int id; Routine fn; bool alive; };
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Pending> pending_;
    std::vector<RoutineEntry> routines_;
    int nextRoutine_ = 1;
};

}  // namespace engine
