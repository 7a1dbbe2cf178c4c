#pragma once

#include <glm/vec2.hpp>

namespace pup {

// A centred rectangle of a window or a framebuffer, in its pixels.
struct Viewport {
    glm::ivec2 origin{0, 0};
    glm::ivec2 size{0, 0};

    // The largest rectangle of the picture's shape that the area holds.
    static Viewport Fit(glm::ivec2 picture, glm::ivec2 area);
};

}  // namespace pup
