#include "scenes/stage/serving_plate.h"

#include "engine/render/drawable.h"
#include "stage/game_controller.h"

namespace pup::stage {

ServingPlate::ServingPlate(Drawable& dish, Drawable& plate)
    : dish(dish), plate(plate), underDish(plate.node), orderFromDish(plate.sortingOrder - dish.sortingOrder) {}

// The dish is hidden while the photo is taken, and shown again beside it.
void ServingPlate::Enabled() {
    if (Controller().gpSate != GamePlayState::result) return;
    plate->node.SetParent(node);
    static_cast<Placement&>(plate->node) = underDish;
    plate->sortingOrder = dish.sortingOrder + orderFromDish;
}

void ServingPlate::Update() {
    if (Controller().gpSate == GamePlayState::mukkbang && plate->node.Parent() == &node) {
        plate->node.SetParentInPlace(*node.Parent());
    }
}

}  // namespace pup::stage
