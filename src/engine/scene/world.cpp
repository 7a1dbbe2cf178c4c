/*
 * Owns the node tree and the frame clock, and takes components from waking through starting to
 * updating. The lists between these steps hold raw pointers. Destroyed nodes therefore stay in the
 * graveyard until `EndFrame`, which drops the dead pointers and then frees the nodes.
 */
#include "engine/scene/world.h"

#include <algorithm>

namespace pup {
namespace {

size_t CountFrom(const Node& node) {
    size_t count = 1;
    for (const auto& child : node.Children()) count += CountFrom(*child);
    return count;
}

}  // namespace

World::World()
    : root(new Node("Root")), sceneRoot(&root->AddChild("Scene")), persistentRoot(&root->AddChild("Persistent")) {}

World::~World() {
    Clear();
}

Node& World::ReplaceSceneRoot(std::string name) {
    // The new top stands first, so that the old scene's `Disabled` hooks have somewhere to put things.
    Node& oldRoot = *std::exchange(sceneRoot, &root->AddChild(std::move(name)));
    sceneRoot->MakeFirstChild();
    oldRoot.Destroy();
    return *sceneRoot;
}

void World::Clear() {
    root->Hide();
    ReplaceSceneRoot("Scene");
    std::exchange(persistentRoot, &root->AddChild("Persistent"))->Destroy();
    // Comes after both tops are destroyed, so that anything scheduled meanwhile is dropped too.
    scheduler.Clear();
    EndFrame();
    root->Show();
}

size_t World::CountNodes() const {
    return CountFrom(*root);
}

void World::BeginFrame(float seconds) {
    ++frame;
    // A negative length counts as 0, and 0.25 as 0.1.
    realDeltaTime = std::clamp(seconds, 0.0f, kLongestFrame);
    time += DeltaTime();
}

void World::Enrol(Component& component) {
    unstarted.push_back(&component);
    created.push_back(&component);
}

void World::WakeComponents() {
    while (!asleep.empty()) {
        // Takes the whole list out, since waking a node may add to `asleep`; the outer loop picks
        // up the additions.
        for (Component* component : std::exchange(asleep, {})) {
            if (!component->woken && component->IsAlive()) component->node.Wake();
        }
    }
}

void World::StartComponents() {
    for (;;) {
        WakeComponents();
        std::vector<Component*> due;
        std::ranges::copy_if(unstarted, std::back_inserter(due), &Component::running);
        if (due.empty()) return;
        // Stable, so that components of equal order start as they were enrolled.
        std::ranges::stable_sort(due, {}, &Component::startOrder);
        for (Component* component : due) {
            // An earlier `Started` in this batch may have stopped it.
            if (!component->running) continue;
            component->started = true;
            component->Started();
        }
        std::erase_if(unstarted, [](const Component* component) { return component->started; });
    }
}

void World::UpdateComponents() {
    // Components enrolled during an `Update` wait for the next pass, and indexing survives the
    // vector growing.
    const size_t count = created.size();
    for (size_t index = 0; index < count; ++index) {
        Component& component = *created[index];
        if (component.running && component.started) component.Update();
    }
}

void World::EndFrame() {
    if (graveyard.empty()) return;
    // Pruned before the graveyard is freed, since `IsAlive` reads the component itself.
    for (auto* list : {&asleep, &unstarted, &created}) {
        std::erase_if(*list, [](const Component* component) { return !component->IsAlive(); });
    }
    graveyard.clear();
}

}  // namespace pup
