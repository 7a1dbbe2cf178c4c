#pragma once

#include <limits>

#include "engine/render/sprite_renderer.h"

namespace pup {

// An unseen sprite whose solid part decides where drawables with a `masking` show. Several masks add up: Inside shows
// within any of them, Outside beyond all of them. See also DrawGroup::scopesMasks.
class SpriteMask : public SpriteRenderer {
public:
    static constexpr int kEveryOrder = std::numeric_limits<short>::max();

    bool Covers(int order) const { return backSortingOrder < order && order <= frontSortingOrder; }

    // Like any sorting order, these count from the order of the canvas or group above.
    int backSortingOrder = -kEveryOrder;
    int frontSortingOrder = kEveryOrder;
    // A circle within the solid part, in the sprite's pixels around its pivot, if one is known. What shows only
    // outside the mask is then left out there, where it would cost as much as it does elsewhere and be thrown away.
    Vec2 solidCentre{0, 0};
    float solidRadius = 0;
};

}  // namespace pup
