// A food bought in the Christmas mart. It flies out of the gift box to its place on the table, and is carried whole,
// by the portion, or with a straw in it.
#pragma once

#include "marts/mart_food.h"

namespace pup {

class Image;

class FoodNoelMartController : public MartFood {
public:
    static constexpr int kFinishBonus = 120;

    Vec2 place{0, 0};            // its `position` on the table
    bool eatWithSpoon = false;   // a single portion picture in this slot is a spoon, which is held by its bowl
    Ref<Image> foodEatingIMG;    // the portion's picture
    Ref<Node> hut;               // a drink's straw, which touches the mouth in its place
    Ref<Collider> colliderFood;  // may be empty

    FoodNoelMartController() { isDoneEating = true; }

    bool HasPieces() const override { return !item.imgEatingFood.empty(); }
    bool IsGiant() const { return item.foodSize == SizeFood::Giant; }

    // Shows it unopened and sends it from the middle of the screen to its place, where it can be touched.
    void Serve();
    // Takes it and its napkin off the table.
    void ClearAway();
    // On the press.
    void TouchMe();
    void ReleaseFoodWithoutPlate() override;

private:
    void Bitten() override;
    int Bonus() const override { return kFinishBonus; }
    void Finished() override;

    Routine MoveCurve();
    void ClickFood();
    void ShowPortion();
    void SwitchCollider(bool on);
    bool IsPortioned() const;
};

}  // namespace pup
