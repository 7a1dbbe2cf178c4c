// The ice cream on stream. It is carried whole and stays in the hand, and each new touch of the mouth is a lick.
#pragma once

#include "engine/scene/signal.h"
#include "stage/food_type_manager.h"

namespace pup {

class EatingIcream : public FoodTypeManager {
public:
    int stepEatDone = 0;                    // the licks that finish it
    std::array<std::string, 2> eatingAnim;  // after the first lick, and after the second
    // Its collider after the second.
    Vec2 offetLastEat{0, -1.5f};
    Vec2 sizeLastEat{2.7f, 3.4f};

    Signal<> bitten;

    void Eating() override;
};

}  // namespace pup
