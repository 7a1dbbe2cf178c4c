// The dog at the Christmas mart's table. It also drinks: a sip a second, for as long as the straw is at its mouth.
#pragma once

#include "marts/dog_eating_food_mart.h"

namespace pup {

class DogNoelMartController : public DogEatingFoodMart {
public:
    void TriggerExited(Collider& other) override;

private:
    // The mouth stays on through the wait, so that it notices a straw leaving.
    void Touched() override {}
    Routine Eat() override;

    bool IsOfferedADrink() const;
    void DrinkSomeFood();

    bool isDogDrinking = false;
};

}  // namespace pup
