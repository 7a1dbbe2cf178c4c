// A pizza or a cake on stream, eaten slice by slice. While a pizza waits in its oven, this also watches the oven's
// button.
#pragma once

#include "engine/scene/signal.h"
#include "stage/food_type_manager.h"

namespace pup {

class Collider;

class EatingPizza : public FoodTypeManager {
public:
    using Names = std::vector<std::string>;

    Names skinPizzadefault;                  // what the whole food still shows once its slices stand in for it
    std::vector<Ref<Skeleton>> pizzaPieces;  // in the order they are eaten, each at rest on its parent's origin
    Names skinPiecePizzaOrigin;              // by slice, what the names of its skins begin with
    Ref<Collider> backingCir;                // the oven's button; a cake has none

    Signal<> bitten;

    // The slice that is carried next.
    Node& GetPieceEating() const;
    // The last of a cake's options is its centrepiece, which stays on the whole food until the first slice is taken.
    void GetToppingCakeSkin(const Names& options);
    // The stream begins: slices made of these options take the whole food's place.
    void OnStartEatingClickBTn(const Names& options);
    // Whole again, for the photo.
    void DisplayFood();
    bool GetIsCake() const { return isCake; }

    void ClickOnCake() override;
    void ReleasePeace() override;
    void Eating() override;

private:
    void Update() override;
    void CompleteFunc(const std::string& animation) override;

    void LowerPiece();
    void ShowCentrepiece(bool show);

    bool isCake = false;
};

}  // namespace pup
