// Points, rectangles and transforms of the plane. Y points up; angles are degrees, anticlockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/vec2.hpp>

namespace pup {

using Vec2 = glm::vec2;

// Art, rigs and canvases are measured in pixels of the reference screen.
constexpr float kPixelsPerUnit = 100;

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}
constexpr float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

template <class T>
T Lerp(const T& from, const T& to, float amount) {
    return from + (to - from) * amount;
}

inline float Length(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}
inline float Distance(Vec2 from, Vec2 to) {
    return Length(to - from);
}

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

// Maps one space into another: `a * b` applies b first.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine Of(Vec2 position, float rotation, Vec2 scale) {
        if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cosine = std::cos(Radians(rotation));
        const float sine = std::sin(Radians(rotation));
        return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
    }

    Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // A transform that has collapsed to a line or a point maps everything back to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (!std::isnormal(determinant)) return {{0, 0}, {0, 0}, {0, 0}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace pup
