// A food bought in the everyday mart. A first tap opens its package; every later one picks it, or a piece of it, up.
#pragma once

#include "marts/mart_food.h"

namespace pup {

class EatingFoodMart : public MartFood {
public:
    static constexpr int kFinishBonus = 300;

    Ref<Skeleton> foodEatingSG;  // the piece's picture

    bool HasPieces() const override { return item.eatingIndex > 0; }
    // On the press.
    void TouchMe();

private:
    void Bitten() override;
    int Bonus() const override { return kFinishBonus; }
    void Finished() override;
};

}  // namespace pup
