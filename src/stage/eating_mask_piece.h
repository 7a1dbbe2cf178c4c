// The shaved ice on stream, eaten with a spoon: each spoonful is a mask. Its `food` is the bowl, which stands in front
// of the masked ice.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/signal.h"
#include "stage/food_type_manager.h"

namespace pup {

class SpriteMask;

class EatingMaskPiece : public FoodTypeManager {
public:
    // The making steps whose choices it needs.
    static constexpr int kBowlStep = 0;
    static constexpr int kFlavourStep = 1;

    std::vector<Ref<SpriteMask>> masks;
    Ref<SpriteRenderer> bingsuCream;      // the ice on the spoon
    std::vector<SpritePtr> bingsuFlavor;  // by option

    Signal<> bitten;

    void SetColor(int option);

    void ClickOnCake() override;
    void ReleasePeace() override;
    void Eating() override;
};

}  // namespace pup
