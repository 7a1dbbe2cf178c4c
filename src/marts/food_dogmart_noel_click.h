// A food on offer in the Christmas mart: a stall's slot, or the gift on Santa's or the reindeer's cart.
#pragma once

#include "marts/mart_pick.h"

namespace pup {

class Skeleton;

class FoodDogmartNoelClick : public MartPick {
public:
    // For a gift: who gives it, and his skins for an empty cart and for one with the gift on it.
    Ref<Skeleton> giver;
    std::string takenSkin;
    std::string offeredSkin;

    // Takes the food from that shop, for its price or for a video.
    void ClickMe(int shopIndex);
    // Its food has been taken out of the cart: a gift is on offer again.
    void PutBack();

private:
    void Buy(int shopIndex, const content::FoodMartType& wanted);
    void TakeGift(int shopIndex);

    void Landed(const content::FoodMartType& picked) override;
    Routine Replenish() override;
    void PictureChanged() override;

    bool choosing = false;  // the gift is in the cart, or on its way there
};

}  // namespace pup
