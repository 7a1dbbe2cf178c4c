// The loading cover: the launch picture, and the curtain whose paw-shaped iris closes between scenes.
#pragma once

#include "engine/scene/geometry.h"

namespace pup {

// The circle that the pad of the drawn paw holds, in the iris sprite's pixels: the curtain costs little while it
// opens wide.
inline constexpr Vec2 kIrisSolidCentre{0, 11};
inline constexpr float kIrisSolidRadius = 90;

class LoadingPanel;
class Node;

// It starts closed, on the launch picture.
LoadingPanel& BuildCover(Node& parent);

}  // namespace pup
