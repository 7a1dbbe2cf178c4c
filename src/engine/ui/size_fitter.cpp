/*
 * Copies the preferred size of the node's layout group, or failing that of its text, into
 * `node.size`. A node with neither keeps its size.
 */
#include "engine/ui/size_fitter.h"

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/layout_group.h"

namespace pup {

void SizeFitter::Arrange() {
    // With equal anchors `size` is the extent itself, not a difference from the parent's.
    const bool width = fitsWidth && node.anchorMin.x == node.anchorMax.x;
    const bool height = fitsHeight && node.anchorMin.y == node.anchorMax.y;
    if (const auto* group = node.Get<LayoutGroup>()) {
        const Vec2 preferred = group->PreferredSize();
        if (width) node.size.x = preferred.x;
        if (height) node.size.y = preferred.y;
    } else if (const auto* text = node.Get<Text>()) {
        if (width) node.size.x = text->PreferredWidth();
        if (height) node.size.y = text->PreferredHeight();
    }
}

}  // namespace pup
