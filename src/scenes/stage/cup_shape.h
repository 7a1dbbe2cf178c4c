// The inside of a cup, read from the baked outline of its drink, so that the physics and the drawing cannot disagree.
#pragma once

#include <vector>

#include "engine/scene/geometry.h"

namespace pup {
struct Sprite;
}

namespace pup::stage {

class CupShape {
public:
    explicit CupShape(const Sprite& drink);

    // From over one side of the rim, down and across the floor, to over the other.
    std::vector<Vec2> Walls(float upTo) const;
    // Nothing under the floor.
    float HalfWidthAt(float height) const;

private:
    std::vector<Vec2> rightWall;  // from the floor up, in world units
};

}  // namespace pup::stage
