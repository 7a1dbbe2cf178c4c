/*
 * Extends the base dish's pick-up, release and eating steps with a skin that follows eatCount, and
 * ends the dish when the last skin is reached.
 */
#include "stage/bonus_dish.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/random.h"

namespace pup {

void BonusDish::ClickOnCake() {
    FoodTypeManager::ClickOnCake();
    thisPeace->sprite = NextPiece();
    ShowBites(eatCount + 1);
}

void BonusDish::ReleasePeace() {
    FoodTypeManager::ReleasePeace();
    // A piece put back uneaten is shown on the dish again.
    if (!isEating) ShowBites(eatCount);
}

void BonusDish::Eating() {
    FoodTypeManager::Eating();
    // The last skin is the finished dish: with five skins, eating ends at eatCount 4.
    if (eatCount < std::ssize(foodSkin) - 1) return;
    DoneEating();
    ActiveStickerDoneFood();
    label->Hide();
}

void EatingBento::Eating() {
    constexpr int kPairedBites = 4;
    BonusDish::Eating();
    // As eatCount goes from 1 to 6, clickIndex becomes 0, 1, 1, 2, 3, 4.
    if (eatCount % 2 == 0 || eatCount > kPairedBites) ++clickIndex;
}

const Sprite* EatingTakoyaki::NextPiece() const {
    return RandomPick(pieceSprites);
}

}  // namespace pup
