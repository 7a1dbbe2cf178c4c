// A convex piece of a collider: all that lies within `radius` of the hull of its corners. One corner makes a circle,
// two a capsule or a bare edge, and more a polygon.
#pragma once

#include <array>
#include <span>

#include "engine/scene/geometry.h"

namespace pup {

struct Figure {
    static constexpr size_t kMostCorners = 8;

    Figure(std::span<const Vec2> hull, float radius = 0);
    Figure(std::initializer_list<Vec2> hull, float radius = 0) : Figure(std::span(hull.begin(), hull.size()), radius) {}

    // A circle stays round: its radius follows the larger of the two scales.
    void Transform(const Affine& transform);
    Rect Bounds() const;
    bool Overlaps(const Figure& other) const;
    bool operator==(const Figure&) const = default;

    std::array<Vec2, kMostCorners> corners{};
    int count;
    float radius;
};

Rect BoundsOf(std::span<const Figure> figures);
bool AnyOverlap(std::span<const Figure> some, std::span<const Figure> others);

}  // namespace pup
