#pragma once

#include <vector>

namespace pup {

// For each pixel of a shape given by its coverage (0 to 1, row by row), the distance in pixels to the shape's edge:
// positive inside, negative outside.
std::vector<float> SignedDistances(const std::vector<float>& coverage, int width, int height);

}  // namespace pup
