/*
 * Keeps one pending scene name, which a later load overwrites, until `ActivateDueScene` finds it
 * not held.
 */
#include "engine/scene/scenes.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace pup {

void Scenes::Register(std::string name, Builder builder) {
    builders[std::move(name)] = std::move(builder);
}

void Scenes::Load(std::string_view name) {
    if (!builders.contains(name)) throw std::logic_error("there is no scene \"" + std::string(name) + "\"");
    nextName = name;
    held = false;
}

void Scenes::LoadHeld(std::string_view name) {
    Load(name);
    // Set last, because `Load` clears it.
    held = true;
}

void Scenes::ActivateDueScene() {
    if (!nextName || held) return;
    std::string name = std::move(*nextName);
    // Emptied before the build, so that a `Load` made by the builder stays pending for the next
    // call.
    nextName.reset();
    Node& root = World::Get().ReplaceSceneRoot(name);
    activeName = std::move(name);
    builders.at(activeName)(root);
    root.Wake();
    loaded.Emit();
}

}  // namespace pup
