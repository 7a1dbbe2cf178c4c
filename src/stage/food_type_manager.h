// Base of every food that is eaten on stream piece by piece: a press picks a piece up, the dog's mouth takes it, and
// a release anywhere else puts it back.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace pup {

class CapsuleCollider;
class Skeleton;
class SpriteRenderer;

// Rows of the dog's animation table: its bite of a food, then its two possible reactions.
using FoodRows = std::array<int, 3>;

// The rows that have these animations.
FoodRows FoodRowsNamed(std::string_view bite, std::string_view reaction, std::string_view otherReaction);

class FoodTypeManager : public Component {
public:
    FoodRows indexForAnimFood{};
    Ref<Skeleton> food;
    Ref<CapsuleCollider> foodCollider2D;  // takes the press; off once the food is finished
    Ref<SpriteRenderer> thisPeace;        // the piece that is carried to the mouth, with its collider on its node
    std::string foodName;                 // what the names of the food's skins begin with
    std::vector<int> foodSkin;            // what they end with, by the number of bites taken
    Ref<Node> stickerDoneFood;            // optional
    Ref<Node> adsOb;                      // the lock of a bonus dish; a dish of the stream has none
    int eatCount = 0;
    bool isEating = false;  // a bite was just taken

    // A piece is picked up, dropped anywhere but the mouth, or bitten.
    virtual void ClickOnCake();
    virtual void ReleasePeace();
    virtual void Eating();
    virtual void DeActiveADsOb();
    // Shows the food untouched.
    virtual void DefaultFoodSkin();

    // Shows the food in the skin `foodName` + `name`.
    void GetSkin(const std::string& name);
    void ActiveStickerDoneFood();
    void DeActiveStickerDoneFood();

protected:
    void Started() override;
    // An animation of `food` has completed.
    virtual void CompleteFunc(const std::string& /*animation*/) {}

    // The last bite is taken: the food counts towards the end of the stream.
    void DoneEating();
    void ShowBites(int bites) { GetSkin(std::to_string(foodSkin.at(bites))); }

private:
    void PutPieceAway();
};

}  // namespace pup
