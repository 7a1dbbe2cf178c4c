// The direction in which a list or a row of children runs: left to right, or top to bottom.
#pragma once

#include "engine/scene/geometry.h"

namespace pup {

enum class Axis { Horizontal, Vertical };

inline float& Along(Axis axis, Vec2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

inline float Along(Axis axis, const Vec2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

// The unit vector from the first item toward the last.
inline Vec2 Forward(Axis axis) {
    return axis == Axis::Horizontal ? Vec2{1, 0} : Vec2{0, -1};
}

}  // namespace pup
