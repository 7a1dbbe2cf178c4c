// The gift box of the Christmas mart. It throws the normal foods onto the table and, once those are eaten, serves the
// giants one at a time, the last picked first.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace pup {

class Button;
class FoodNoelMartController;
class Skeleton;

class NoelGiftBox : public Component {
public:
    // A food that was in the cart at paying, and the name of the shop it came from.
    struct Purchase {
        Ref<FoodNoelMartController> food;
        std::string nameShop;
    };

    Ref<Skeleton> boxSG;
    Ref<Button> thisBox;
    Ref<FoodNoelMartController> giantSlot;

    // Shows the box with the purchases in it, which come in the cart's order.
    void Pack(const std::vector<Purchase>& purchases);
    void ClickIntoSupriseGift();
    void FoodFinished(const FoodNoelMartController& food);
    // Makes what is on the table whole again.
    void ResetSkinFoodEating();

private:
    static constexpr int kGiantsNotStarted = -2;

    void Created() override;

    void BoxComplete(const std::string& animation);
    void BoxEvent();
    void CheckGiantFood();

    std::vector<Purchase> paymentFoods;  // the normal ones
    std::vector<Purchase> foodGiant;
    int countFoodNormal = 0;                 // finished
    int countFoodGiant = kGiantsNotStarted;  // still to come
};

}  // namespace pup
