// Advances the running skeletons and state animators, in the order they were created.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/sole.h"

namespace pup {

class Animations : public Sole<Animations> {
public:
    // `advance` gets the frame's duration for as long as the component is running.
    void Add(Component& component, std::function<void(float seconds)> advance);
    void Step();
    size_t Count() const { return entries.size(); }

private:
    struct Entry {
        Ref<Component> component;
        std::function<void(float)> advance;
    };

    std::vector<Entry> entries;
    std::vector<Entry> added;  // Kept apart, since a step's events may add more.
};

}  // namespace pup
