/*
 * Drops entries whose component is gone, takes in the waiting ones, then advances those that are
 * running.
 */
#include "engine/anim/animations.h"

namespace pup {

void Animations::Add(Component& component, std::function<void(float)> advance) {
    added.push_back({component, std::move(advance)});
}

void Animations::Step() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.component; });
    for (Entry& entry : std::exchange(added, {})) entries.push_back(std::move(entry));
    for (const Entry& entry : entries) {
        // The component is tested again because an earlier entry's advance may have destroyed it.
        if (entry.component && entry.component->IsRunning()) entry.advance(entry.component->DeltaTime());
    }
}

}  // namespace pup
