// The hamburger on stream. It is carried whole, and each bite uncovers a mask that takes a piece out of it.
#pragma once

#include <vector>

#include "engine/scene/signal.h"
#include "stage/food_type_manager.h"

namespace pup {

class SpriteMask;

class EatingWithmask : public Component {
public:
    std::vector<Ref<SpriteMask>> masks;  // by bite
    FoodRows indexForAnimFood{};
    int countMask = 0;  // the bites taken, which the dog counts

    Signal<> bitten;

    // Shows that bite, if the hamburger has one so late.
    void EatAgain(int bite);
};

}  // namespace pup
