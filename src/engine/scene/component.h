// A behaviour or a look attached to a node. Made by `Node::Add`; its hooks wait until the node is woken, so that its
// fields can be wired first.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace pup {

class Collider;
class Node;

class Component : public Object {
public:
    Node& node;
    // `Started` hooks that are due together run by rising order, then in the order the components were created.
    int startOrder = 0;

    Component();

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    // Between its `Enabled` and `Disabled` hooks: woken, enabled and on a node that is active in the hierarchy.
    bool IsRunning() const { return running; }

    // The frame's duration in game time.
    float DeltaTime() const;

    // Runs the routine up to its first wait. Does nothing on a node that is inactive in the hierarchy.
    void Start(Routine routine);
    void StopRoutines();

    // Named calls go on while the node is inactive. Several may share a name; cancelling ends them all.
    void CallAfter(std::string name, float delay, Action action);
    void CallEvery(std::string name, float firstDelay, float period, Action action);
    void CancelCall(std::string_view name);
    bool IsCallPending(std::string_view name) const;

    // Contacts of a collider on the same node.
    virtual void TriggerEntered(Collider& /*other*/) {}
    virtual void TriggerExited(Collider& /*other*/) {}
    virtual void CollisionEntered(Collider& /*other*/) {}

protected:
    virtual void Created() {}
    virtual void Enabled() {}
    virtual void Started() {}
    virtual void Update() {}
    virtual void Disabled() {}

private:
    friend class Node;
    friend class World;

    // Runs whichever of `Created`, `Enabled` and `Disabled` is due.
    void RunDueHooks();

    // The node that the component under construction belongs to, which spares every subclass a constructor.
    static inline Node* host = nullptr;

    bool enabled = true;
    bool woken = false;
    bool created = false;
    bool running = false;
    bool started = false;
    bool hasRoutines = false;
};

}  // namespace pup
