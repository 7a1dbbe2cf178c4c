// The dog at the delivery table: it waits open-mouthed, bites, drinks, and says what it thought of each dish.
#pragma once

#include <string>

#include "data/content.h"
#include "engine/scene/node.h"

namespace pup {

class DogActor;

class DogDeliveryController : public Component {
public:
    enum class Doing { Nothing, Waiting, Eating };

    Ref<DogActor> actor;

    Doing stage = Doing::Nothing;
    // A bite or a reaction is playing, and nothing new is taken meanwhile. Drinking does not count.
    bool playAnimEating = false;

    void PlayAnimIdle();
    void PlayAnimWaitEat();
    void PlayAnimEat(const content::MenuDelivery& dish) { Start(Bite(dish)); }
    void PlayAnimEatLoop(const content::MenuDelivery& drink);
    void PlayAnimAfterEatAfterDoneDrink(const content::MenuDelivery& drink) { Start(FinishDrink(drink)); }

private:
    void Started() override;

    Routine Bite(content::MenuDelivery dish);
    Routine FinishDrink(content::MenuDelivery drink);
    // Plays an animation through, with its sound. Does nothing without one.
    Routine Act(const std::string& animation, int sound);
};

}  // namespace pup
