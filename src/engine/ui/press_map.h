// What can take a press at this moment, front to back. It answers questions and is then thrown away.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/geometry.h"

namespace pup {

class Collider;
class Node;
class PressTarget;
class Widget;

// Points are in screen pixels, from the lower left.
class PressMap {
public:
    // A widget hides the colliders behind it. A collider hides only colliders, so one press may reach both kinds.
    struct Hit {
        Widget* widget = nullptr;
        Collider* collider = nullptr;
    };
    struct Pressable {
        PressTarget* target;
        Vec2 point;
    };

    PressMap();

    Hit At(Vec2 screen) const;
    // Whether a widget in front of this one covers the point.
    bool IsHidden(const Widget& widget, Vec2 screen) const;
    // A point, near its middle if possible, where a press reaches the target.
    std::optional<Vec2> PointOn(const PressTarget& target) const;
    // The same for anything on that node that answers presses.
    std::optional<Vec2> PointOn(const Node& node) const;
    // Every enabled button, input field and collider that a press can reach.
    std::vector<Pressable> Pressables() const;

private:
    struct Entry {
        PressTarget* target;
        int order;
    };

    void Collect(const Node& node);

    std::vector<Entry> entries;
};

}  // namespace pup
