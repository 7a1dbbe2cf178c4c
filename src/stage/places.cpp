/*
 * Moves a food's pictures and mask ranges by the same amount, so its masks still cover its own
 * pictures; the opposite delta undoes a lift.
 */
#include "stage/places.h"

#include "engine/render/sprite_mask.h"
#include "engine/scene/node.h"

namespace pup {

void ChangeLayerRender(Node& thing, int delta) {
    for (Drawable* drawable : thing.GetAllBelow<Drawable>()) drawable->sortingOrder += delta;
    for (SpriteMask* mask : thing.GetAllBelow<SpriteMask>()) ChangeLayerSpriteMask(*mask, delta);
}

void ChangeLayerSpriteMask(SpriteMask& mask, int delta) {
    mask.backSortingOrder += delta;
    mask.frontSortingOrder += delta;
}

}  // namespace pup
