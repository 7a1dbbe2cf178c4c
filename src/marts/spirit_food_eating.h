// The companion spirit at a mart's table. It hides when the player has none.
#pragma once

#include <string>

#include "data/content.h"
#include "marts/mart_eater.h"

namespace pup {

class SpiritFoodEating : public MartEater {
public:
    // Its animations are these with "_" and the spirit's skin after them.
    std::string idle;
    std::string nameWaitEat;
    std::string nameEat;
    std::string nameAfterEat;

private:
    void Started() override;

    FoodMartKind Diet() const override { return FoodMartKind::ForSpirit; }
    void Perform(Act act) override;

    const content::ElementDecorType* chosen = nullptr;
};

}  // namespace pup
