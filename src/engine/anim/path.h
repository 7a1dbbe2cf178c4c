// A smooth Catmull-Rom curve through points, travelled at an even speed.
#pragma once

#include <vector>

#include "engine/scene/geometry.h"

namespace pup {

class Path {
public:
    // At least one point.
    explicit Path(std::vector<Vec2> through);

    // The point after `fraction` of the curve's length.
    Vec2 At(float fraction) const;

private:
    // `place` counts in segments: 1.5 lies between the second point and the third.
    Vec2 OnCurve(float place) const;

    std::vector<Vec2> points;
    std::vector<float> lengths;  // Up to each sample.
};

}  // namespace pup
