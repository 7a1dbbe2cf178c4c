/*
 * Uncovers the eaten ice by masks, with eatCount as the index of the current one.
 */
#include "stage/eating_mask_piece.h"

#include "engine/render/sprite_mask.h"
#include "stage/game_controller.h"
#include "stage/spawn_button.h"

namespace pup {

void EatingMaskPiece::SetColor(int option) {
    bingsuCream->sprite = bingsuFlavor.at(option);
}

void EatingMaskPiece::ClickOnCake() {
    FoodTypeManager::ClickOnCake();
    masks.at(eatCount)->SetEnabled(true);
}

void EatingMaskPiece::ReleasePeace() {
    // After the last spoonful there is no mask left to take back.
    if (eatCount >= std::ssize(masks)) return;
    FoodTypeManager::ReleasePeace();
    masks[eatCount]->SetEnabled(false);
}

void EatingMaskPiece::Eating() {
    // Taken before the base call, so that it is this spoonful's mask even if eatCount moves on
    // there.
    Controller().options->cakeMasks.push_back(masks.at(eatCount));
    FoodTypeManager::Eating();
    bitten.Emit();
    if (eatCount < std::ssize(masks)) return;
    DoneEating();
    ActiveStickerDoneFood();
}

}  // namespace pup
