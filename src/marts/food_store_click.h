// A food on offer in the everyday mart: a shelf's slot, a tub from the popcorn cart, or the microwave's dish.
#pragma once

#include "marts/mart_pick.h"

namespace pup {

class FoodStoreClick : public MartPick {
public:
    // Makes it a tub of that flavour of popcorn.
    void Setup(int flavour);

    // The buttons of the three kinds.
    void ClickMe(int section);
    void ClickAdsFoodMinimart();
    void ClickMicrowaveAds();

    // Its food has been taken out of the cart: what there is only one of is on offer again.
    void PutBack();

private:
    bool CanBeTaken() const;

    void Landed(const content::FoodMartType& picked) override;
    Routine Replenish() override;
};

}  // namespace pup
