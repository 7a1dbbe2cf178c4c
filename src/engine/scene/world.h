// The tree of nodes and the game's time. It runs the components' hooks; `Engine` decides when.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/sole.h"

namespace pup {

class World : public Sole<World> {
public:
    // A longer frame counts as this long, so that a stall does not make the game jump.
    static constexpr float kLongestFrame = 0.1f;

    // 0 pauses the game.
    float timeScale = 1;
    Scheduler scheduler;

    World();
    ~World();

    Node& Root() { return *root; }
    // The top of the active scene.
    Node& SceneRoot() { return *sceneRoot; }
    // What lies under this node survives scene loads. It comes after the scene in tree order.
    Node& PersistentRoot() { return *persistentRoot; }
    void KeepAcrossScenes(Node& node) { node.SetParentInPlace(*persistentRoot); }
    // Destroys the active scene's nodes and gives the next scene an empty top.
    Node& ReplaceSceneRoot(std::string name);
    // Destroys every node, while the systems that their `Disabled` hooks use still exist.
    void Clear();
    size_t CountNodes() const;

    uint64_t Frame() const { return frame; }
    float DeltaTime() const { return realDeltaTime * timeScale; }
    float RealDeltaTime() const { return realDeltaTime; }
    // Game time since the start.
    double Time() const { return time; }

    void BeginFrame(float seconds);
    // Wakes what was added since the last call and runs the `Started` hooks that are due.
    void StartComponents();
    void UpdateComponents();
    // Frees what was destroyed during the frame.
    void EndFrame();

private:
    friend class Component;
    friend class Node;

    void WakeLater(Component& component) { asleep.push_back(&component); }
    void Enrol(Component& component);
    void Bury(std::unique_ptr<Node> node) { graveyard.push_back(std::move(node)); }
    void WakeComponents();

    std::unique_ptr<Node> root;
    Node* sceneRoot;
    Node* persistentRoot;
    std::vector<std::unique_ptr<Node>> graveyard;
    // These may hold buried components until the frame ends.
    std::vector<Component*> asleep;
    std::vector<Component*> unstarted;
    std::vector<Component*> created;

    uint64_t frame = 0;
    float realDeltaTime = 0;
    double time = 0;
};

// For a component of which the run has one: the first fills `instance` and survives scene loads, and any later copy
// destroys its node. Tells which of the two it was.
template <class T>
bool BecomeTheOne(Ref<T>& instance, T& component) {
    if (instance) {
        component.node.Destroy();
        return false;
    }
    instance = component;
    World::Get().KeepAcrossScenes(component.node);
    return true;
}

}  // namespace pup
