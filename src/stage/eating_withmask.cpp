/*
 * Enables one mask per bite, records it with the options and signals; bites past the last mask do
 * nothing.
 */
#include "stage/eating_withmask.h"

#include "engine/render/sprite_mask.h"
#include "stage/game_controller.h"
#include "stage/spawn_button.h"

namespace pup {

void EatingWithmask::EatAgain(int bite) {
    if (bite >= std::ssize(masks)) return;
    masks[bite]->SetEnabled(true);
    Controller().options->cakeMasks.push_back(masks[bite]);
    bitten.Emit();
}

}  // namespace pup
