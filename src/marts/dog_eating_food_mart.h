// The dog at a mart's table. Each food names the rows of the dog's table that it eats and reacts with.
#pragma once

#include <string>

#include "marts/mart_eater.h"

namespace pup {

class DogActor;

class DogEatingFoodMart : public MartEater {
public:
    Ref<DogActor> actor;
    std::string idle;
    std::string nameWaitEat;

protected:
    void Started() override { Perform(Act::Idle); }

    FoodMartKind Diet() const override { return FoodMartKind::ForPlayer; }
    void Perform(Act act) override;
    void Touched() override;

    static void PlaySoundOfRow(int row);
};

}  // namespace pup
