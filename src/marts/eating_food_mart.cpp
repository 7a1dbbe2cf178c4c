/*
 * Answers the taps on a food and its bites: a closed package opens, an opened food is selected,
 * and the food's type decides what a bite hides.
 */
#include "marts/eating_food_mart.h"

#include "engine/anim/skeleton.h"

namespace pup {

void EatingFoodMart::TouchMe() {
    if (isDoneEating || eatingCount == kOpening) return;
    if (eatingCount == kClosed) return Start(Open());
    // Skins count from 1, so pieceCount 0 shows "An_1".
    if (HasPieces()) foodEatingSG->SetSkin(SkinOf("An_" + std::to_string(pieceCount + 1)));
    Select();
}

void EatingFoodMart::Bitten() {
    if (item.typeItemMenu != TypeItemMenu::Keo1Phan) return;
    if (item.eatingIndex > 1) ++pieceCount;
    piece->Hide();
}

void EatingFoodMart::Finished() {
    if (item.typeItemMenu == TypeItemMenu::KeoCa || item.typeItemMenu == TypeItemMenu::KeoCaDrink) node.Hide();
}

}  // namespace pup
