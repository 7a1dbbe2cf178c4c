/*
 * Turns a tap on an offered food into a purchase, a rewarded video or a gift. ClickMe checks the
 * limits of the cart and the shop, and the three ways then meet in CheckState. When the picture
 * lands, the food goes to the manager's cart; if it is taken out again, PutBack restores a gift on
 * its giver.
 */
#include "marts/food_dogmart_noel_click.h"

#include "data/data_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/delivery_controller.h"
#include "marts/dogmart_noel_manager.h"
#include "platform/log.h"
#include "services/ads_controller.h"

namespace pup {

void FoodDogmartNoelClick::ClickMe(int shopIndex) {
    // The full cart is tested after this, so its message appears only when picking is allowed at
    // all.
    if (!MartController::CanPick() || shopIndex >= DogmartNoelManager::kShopCount) return;
    if (Mart().countFood >= Mart().maxFood) return DeliveryController::instance->ShowPopUpMess(kFullCart);
    if (shopIndex == DogmartNoelManager::kSpirit && !Mart().RequireSpirit()) return;
    if (shopIndex >= DogmartNoelManager::kSanta) return TakeGift(shopIndex);
    Buy(shopIndex, *Item());
}

void FoodDogmartNoelClick::PutBack() {
    if (!giver) return;
    giver->SetSkin(offeredSkin);
    choosing = false;
}

void FoodDogmartNoelClick::Buy(int shopIndex, const content::FoodMartType& wanted) {
    LogDiagnostic("the player asks for {}", wanted.nameFood);
    if (wanted.foodState == State::ads) {
        // The reward comes later, so the pick is held by a Ref and tested before use.
        const auto reward = [pick = Ref(*this), shopIndex, &wanted] {
            if (pick) pick->CheckState(shopIndex, wanted);
        };
        // The food is requested only from the reward callback, not when the video is asked for.
        AdsController::instanceAds->ShowReward("AdsFoodCart_", wanted.nameFood, reward);
    } else if (wanted.priceFood > 0 && static_cast<double>(wanted.priceFood) <= Save().level.playerMoney) {
        // Charged before the food sets off. A price equal to the player's money passes the test
        // above, while a price of zero does not.
        DogmartNoelManager::instance->BuyandBackPriceItem(-wanted.priceFood);
        CheckState(shopIndex, wanted);
    }
}

void FoodDogmartNoelClick::TakeGift(int shopIndex) {
    // One gift cannot be taken twice: the flag stays up until PutBack lowers it.
    if (choosing) return;
    choosing = true;
    giver->SetSkin(takenSkin);
    CheckState(shopIndex, *Item());
}

void FoodDogmartNoelClick::Landed(const content::FoodMartType& picked) {
    DogmartNoelManager::instance->StackItemInCart(*this, picked);
}

Routine FoodDogmartNoelClick::Replenish() {
    // A gift's picture stays transparent: when it is put back, the giver's skin shows it.
    if (giver) co_return thisButton->SetEnabled(true);
    co_await MartPick::Replenish();
}

void FoodDogmartNoelClick::PictureChanged() {
    food->SetNativeSize();
}

}  // namespace pup
