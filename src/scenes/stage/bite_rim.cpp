/*
 * Draws the rim picture that matches the number of enabled masks: one enabled mask picks rims[0],
 * two pick rims[1], and none or more than there are rims draws nothing.
 */
#include "scenes/stage/bite_rim.h"

#include <algorithm>

namespace pup::stage {

void BiteRim::Paint(Painter& painter) {
    const auto bites = std::ranges::count_if(masks, [](const Ref<SpriteMask>& mask) { return mask->IsEnabled(); });
    if (bites == 0 || bites > std::ssize(rims)) return;
    sprite = rims[bites - 1];
    SpriteRenderer::Paint(painter);
}

}  // namespace pup::stage
