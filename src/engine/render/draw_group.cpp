/*
 * Finds what a single node inherits by climbing from it towards the root until an enabled group
 * passes a test. It reads the groups as they stand and does not call `Fit`. Clipping is tested
 * against the upright box around a group's rectangle.
 */
#include "engine/render/draw_group.h"

#include <ranges>

#include "engine/scene/node.h"

namespace pup {
namespace {

// The nearest enabled group on or above the node that passes the test. On one node the one added last counts.
const DrawGroup* NearestGroup(const Node& node, auto passes) {
    for (const Node* above = &node; above; above = above->Parent()) {
        for (const auto& component : above->Components() | std::views::reverse) {
            const auto* group = dynamic_cast<const DrawGroup*>(component.get());
            if (group && group->IsEnabled() && passes(*group)) return group;
        }
    }
    return nullptr;
}

template <class T>
T Inherited(const Node& node, std::optional<T> DrawGroup::*setting, T otherwise) {
    // Groups that leave the setting unset are passed over, so a higher one can still supply it.
    const DrawGroup* group = NearestGroup(node, [&](const DrawGroup& above) { return (above.*setting).has_value(); });
    return group ? (group->*setting).value_or(otherwise) : otherwise;
}

}  // namespace

int InheritedSortingOrder(const Node& node) {
    return Inherited(node, &DrawGroup::sortingOrder, 0);
}

float InheritedPixelsPerUnit(const Node& node) {
    return Inherited(node, &DrawGroup::pixelsPerUnit, kPixelsPerUnit);
}

bool IsClippedAt(const Node& node, Vec2 worldPoint) {
    return NearestGroup(node, [&](const DrawGroup& group) {
        return group.clips && !BoundsOf(group.node.WorldTransform(), group.node.LocalRect()).Contains(worldPoint);
    });
}

Rect BoundsOf(const Affine& transform, const Rect& rect) {
    // Absolute values stop turned sides from cancelling: a 2 by 1 rectangle turned 45 degrees is
    // about 2.12 wide and high.
    const Vec2 across = transform.xAxis * rect.Size().x, up = transform.yAxis * rect.Size().y;
    return Rect::Around(transform * rect.Centre(),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

}  // namespace pup
