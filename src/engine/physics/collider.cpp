/*
 * Places a collider's figures in the space asked for, and answers presses and bounds from them.
 * Subclasses supply the figures through AddFigures, and GetFigures computes them afresh at each
 * request, so no cached shape can go stale. Physics knows the collider from Enabled until
 * Disabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/render/draw_group.h"
#include "engine/render/drawable.h"
#include "engine/scene/node.h"

namespace pup {

bool Collider::HasTag(std::string_view tag) const {
    return node.tag == tag;
}

void Collider::GetFigures(const Affine& transform, std::vector<Figure>& figures) const {
    figures.clear();
    // Infinite and not-a-number determinants are turned away here as well as 0.
    if (!std::isnormal(transform.Determinant())) return;
    AddFigures(figures);
    const Affine shifted = transform * Affine{.origin = offset};
    for (Figure& figure : figures) figure.Transform(shifted);
}

std::vector<Figure> Collider::WorldFigures() const {
    std::vector<Figure> figures;
    GetFigures(node.WorldTransform(), figures);
    return figures;
}

bool Collider::Covers(Vec2 worldPoint) const {
    const Figure point({worldPoint});
    return AnyOverlap(WorldFigures(), {&point, 1});
}

Rect Collider::WorldBounds() const {
    return BoundsOf(WorldFigures());
}

int Collider::PressOrder() const {
    const Drawable* picture = node.GetBelow<Drawable>();
    if (!picture) picture = node.GetAbove<Drawable>();
    // A picture with order 3 on a node that inherits 10 gives 13.
    return picture ? InheritedSortingOrder(picture->node) + picture->sortingOrder : InheritedSortingOrder(node);
}

void Collider::Enabled() {
    Physics::Get().Add(*this);
}

void Collider::Disabled() {
    Physics::Get().Remove(*this);
}

}  // namespace pup
