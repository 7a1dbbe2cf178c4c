/*
 * Tells where a widget lies and how high, so that a press can find it. Hits are tested in the
 * node's own space, so a turned or scaled widget is still matched by its rectangle, widened by
 * `reach`.
 */
#include "engine/ui/widget.h"

#include "engine/render/draw_group.h"
#include "engine/render/drawable.h"
#include "engine/scene/node.h"

namespace pup {

bool Widget::Covers(Vec2 worldPoint) const {
    const Affine transform = node.WorldTransform();
    // A node scaled to nothing has no inverse and covers no point.
    return std::isnormal(transform.Determinant()) && Area().Contains(transform.Inverse() * worldPoint);
}

Rect Widget::WorldBounds() const {
    const Affine transform = node.WorldTransform();
    const Rect area = Area();
    // The extents of the two turned sides add up: 100 by 40 at a right angle gives 40 by 100.
    const Vec2 across = transform.xAxis * area.Size().x;
    const Vec2 up = transform.yAxis * area.Size().y;
    return Rect::Around(transform * area.Centre(),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

int Widget::PressOrder() const {
    const Drawable* picture = node.Get<Drawable>();
    return InheritedSortingOrder(node) + (picture ? picture->sortingOrder : 0);
}

Rect Widget::Area() const {
    const Rect rect = node.LocalRect();
    return {rect.min - reach, rect.max + reach};
}

}  // namespace pup
