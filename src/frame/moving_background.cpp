#include "frame/moving_background.h"

#include "engine/ui/image.h"

namespace pup {

void MovingBackground::Update() {
    const Vec2 corner = background->tileOffset + pos * DeltaTime();
    // Whole tiles make no difference, and would in time swallow the fraction's precision.
    background->tileOffset = {std::fmod(corner.x, 1.0f), std::fmod(corner.y, 1.0f)};
}

}  // namespace pup
