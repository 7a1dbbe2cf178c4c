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
};

}  // namespace pup
