/*
 * Moves, bounds and compares convex figures. Overlap is decided by Box2D's distance routine on the
 * corners themselves, without building a Box2D shape, and the functions on spans extend bounds and
 * overlap to colliders made of several figures.
 */
#include "engine/physics/figure.h"

#include <box2d/b2_distance.h>

#include <glm/common.hpp>
#include <stdexcept>

namespace pup {
namespace {

// Any smaller gap counts as an overlap, so figures that just touch are included.
constexpr float kTouchingDistance = 1e-4f;

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

std::array<b2Vec2, Figure::kMostCorners> Vertices(const Figure& figure) {
    std::array<b2Vec2, Figure::kMostCorners> vertices;
    // Unused slots are converted too, but Overlaps passes `count`, so they are not looked at.
    std::ranges::transform(figure.corners, vertices.begin(), [](Vec2 corner) { return b2Vec2(corner.x, corner.y); });
    return vertices;
}

}  // namespace

Figure::Figure(std::span<const Vec2> hull, float radius) : count(static_cast<int>(hull.size())), radius(radius) {
    if (hull.empty() || hull.size() > kMostCorners) throw std::logic_error("a collider's polygon needs 1 to 8 corners");
    std::ranges::copy(hull, corners.begin());
}

void Figure::Transform(const Affine& transform) {
    // Corners past `count` keep their initial value, so they cannot make equal figures compare as
    // different.
    for (int index = 0; index < count; ++index) corners[index] = transform * corners[index];
    // With axes 2 and 3 long, a radius of 1 becomes 3.
    if (radius > 0) radius *= std::max(Length(transform.xAxis), Length(transform.yAxis));
}

Rect Figure::Bounds() const {
    // Starts from a real corner, since an empty box would draw the origin in.
    Rect hull{corners[0], corners[0]};
    for (int index = 1; index < count; ++index) hull = Union(hull, {corners[index], corners[index]});
    return {hull.min - radius, hull.max + radius};
}

// The test behind b2TestOverlap, on bare corners: unlike a Box2D shape, they may be as small or as flat as they like.
bool Figure::Overlaps(const Figure& other) const {
    const auto own = Vertices(*this);
    const auto others = Vertices(other);
    b2DistanceInput input;
    input.proxyA.Set(own.data(), count, radius);
    input.proxyB.Set(others.data(), other.count, other.radius);
    // Identity on both sides, so the two figures must already be in the same space.
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // The radii are taken off the distance between the corners' hulls: circles of radius 1 with
    // centres 3 apart leave 1, and at 2 apart leave 0, which overlaps.
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < kTouchingDistance;
}

Rect BoundsOf(std::span<const Figure> figures) {
    if (figures.empty()) return {};
    Rect bounds = figures.front().Bounds();
    for (const Figure& figure : figures.subspan(1)) bounds = Union(bounds, figure.Bounds());
    return bounds;
}

bool AnyOverlap(std::span<const Figure> some, std::span<const Figure> others) {
    // If either side has no figures the answer is false, so a collider at a scale of 0 touches
    // nothing.
    for (const Figure& one : some) {
        if (std::ranges::any_of(others, [&](const Figure& other) { return one.Overlaps(other); })) return true;
    }
    return false;
}

}  // namespace pup
