/*
 * Keeps a plate under its dish except while the show is live, when it hangs from the dish's parent
 * instead; the placement and relative draw order saved in the constructor are restored on return.
 */
#include "scenes/stage/serving_plate.h"

#include "engine/render/drawable.h"
#include "stage/live_show.h"

namespace pup::stage {

ServingPlate::ServingPlate(Drawable& dish, Drawable& plate)
    : dish(dish), plate(plate), underDish(plate.node), orderFromDish(plate.sortingOrder - dish.sortingOrder) {}

void ServingPlate::Update() {
    const bool isOnTable = node.Parent() != &dish->node;
    if (isOnTable == LiveShow::instance->IsLive()) return;
    if (!isOnTable) return node.SetParentInPlace(*dish->node.Parent());
    static_cast<Placement&>(node) = underDish;
    // Only the difference is saved, so a dish drawn at another order still gets its plate beside
    // it.
    plate.sortingOrder = dish->sortingOrder + orderFromDish;
    node.SetParent(dish->node);
}

}  // namespace pup::stage
