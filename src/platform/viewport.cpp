/*
 * Scales a picture to fit an area and centres it.
 */
#include "platform/viewport.h"

#include <algorithm>
#include <glm/common.hpp>

namespace pup {

Viewport Viewport::Fit(glm::ivec2 picture, glm::ivec2 area) {
    const glm::vec2 room = glm::vec2(area) / glm::vec2(picture);
    // A 100x200 picture in a 300x300 area scales by min(3, 1.5) to 150x300, at origin (75, 0); no
    // side drops below one pixel.
    const glm::ivec2 size(glm::max(glm::round(glm::vec2(picture) * std::min(room.x, room.y)), 1.0f));
    return {.origin = (area - size) / 2, .size = size};
}

}  // namespace pup
