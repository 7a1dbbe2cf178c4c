#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace pup {

// Changes how its node and everything below it are drawn.
class DrawGroup : public Component {
public:
    // Called before the group is drawn, for one that places its own node.
    virtual void Fit() {}

    std::optional<int> sortingOrder;     // Replaces the order inherited from above.
    std::optional<float> pixelsPerUnit;  // Replaces the one inherited from above.
    float alpha = 1;
    bool clips = false;        // Nothing shows outside the node's rectangle, taken upright on the screen.
    bool scopesMasks = false;  // Masks in here act only in here, and masks from elsewhere do not.
};

// The sorting order that the groups on and above the node give it; 0 when none does.
int InheritedSortingOrder(const Node& node);
float InheritedPixelsPerUnit(const Node& node);

// Whether a clipping group on or above the node hides that point.
bool IsClippedAt(const Node& node, Vec2 worldPoint);

// The upright rectangle around a transformed one.
Rect BoundsOf(const Affine& transform, const Rect& rect);

}  // namespace pup
