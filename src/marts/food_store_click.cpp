/*
 * Handles taps on shelf foods, popcorn tubs and the microwave's dish. Each kind passes CanBeTaken
 * before CheckState sends it off, and Landed files it in the manager's cart. Shelf foods
 * replenish, while the tub and the dish disappear until PutBack shows them again.
 */
#include "marts/food_store_click.h"

#include "engine/anim/opacity.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "marts/dogmart_manager.h"

namespace pup {

void FoodStoreClick::Setup(int flavour) {
    indexItem = flavour;
    Stock(DogmartManager::Stock(DogmartManager::kPopcorn, 0).at(flavour));
}

void FoodStoreClick::ClickMe(int section) {
    if (!CanBeTaken()) return;
    if (section == DogmartManager::kSpirit && !Mart().RequireSpirit()) return;
    CheckState(section, *Item());
}

void FoodStoreClick::ClickAdsFoodMinimart() {
    if (!CanBeTaken()) return;
    CheckState(DogmartManager::kPopcorn, *Item());
    node.Hide();
}

void FoodStoreClick::ClickMicrowaveAds() {
    if (CanBeTaken()) CheckState(DogmartManager::kMicroWave, *Item());
}

void FoodStoreClick::PutBack() {
    if (indexShop == DogmartManager::kPopcorn) node.Show();
    if (indexShop == DogmartManager::kMicroWave) food->SetEnabled(true);
}

bool FoodStoreClick::CanBeTaken() const {
    // The enabled picture matters for the dish: Replenish disables it, which keeps the dish from
    // being taken twice.
    return MartController::CanPick() && Mart().countFood < Mart().maxFood && food->IsEnabled();
}

void FoodStoreClick::Landed(const content::FoodMartType& picked) {
    DogmartManager::dogmartManager->StackItemInCart(*this, picked);
}

Routine FoodStoreClick::Replenish() {
    if (indexShop != DogmartManager::kMicroWave) {
        co_await MartPick::Replenish();
        co_return;
    }
    // The dish is made opaque although it is hidden next, because PutBack only enables the picture
    // and does not touch its opacity.
    SetOpacity(food->node, 1);
    food->SetEnabled(false);
    thisButton->SetEnabled(true);
}

}  // namespace pup
