/*
 * Lets a pizza or cake be eaten slice by slice, in the order of pizzaPieces, with eatCount as the
 * index of the next slice. Picking a slice up raises and enlarges it, and LowerPiece undoes both,
 * whether it is put back or eaten. Before that, the class also waits for the press on the oven's
 * button.
 */
#include "stage/eating_pizza.h"

#include "engine/anim/skeleton.h"
#include "engine/physics/shapes.h"
#include "engine/ui/pointer.h"
#include "stage/game_controller.h"
#include "stage/pizza_oven.h"

namespace pup {
namespace {

// A slice of its own size would be lost under the finger.
constexpr float kCarriedScale = 1.3f;

// Takes the names by value because it changes them: the prefix "a_" turns "ham" into "a_ham".
void GetPizzaDefaultSkin(EatingPizza::Names names, const std::string& prefix, Skeleton& skeleton) {
    for (std::string& name : names) name.insert(0, prefix);
    skeleton.SetSkins(std::move(names));
}

}  // namespace

Node& EatingPizza::GetPieceEating() const {
    return pizzaPieces.at(eatCount)->node;
}

void EatingPizza::GetToppingCakeSkin(const Names& options) {
    isCake = true;
    // Completes the last default skin, "base_" and "berry" giving "base_berry", and so belongs
    // before OnStartEatingClickBTn, which applies it.
    skinPizzadefault.back() += options.back();
}

void EatingPizza::OnStartEatingClickBTn(const Names& options) {
    food->SetSkins(skinPizzadefault);
    food->Play("Idle");
    for (size_t slice = 0; slice < pizzaPieces.size(); ++slice) {
        GetPizzaDefaultSkin(options, skinPiecePizzaOrigin.at(slice), *pizzaPieces[slice]);
        pizzaPieces[slice]->node.Show();
    }
    // Not before now, or a press that misses the oven's button would pick up a slice.
    foodCollider2D->SetEnabled(true);
}

void EatingPizza::DisplayFood() {
    for (const Ref<Skeleton>& slice : pizzaPieces) slice->node.Show();
    ShowCentrepiece(true);
}

void EatingPizza::ClickOnCake() {
    ChangeLayerRender(GetPieceEating(), kLift);
    GetPieceEating().SetScale(kCarriedScale);
    ShowCentrepiece(false);
}

void EatingPizza::ReleasePeace() {
    LowerPiece();
    // Once a slice has been eaten, the centrepiece of a cake stays away.
    if (eatCount == 0) ShowCentrepiece(true);
}

void EatingPizza::Eating() {
    GetPieceEating().Hide();
    // Must come before eatCount rises, or it would lower the next slice, and after the last one
    // at() would throw.
    LowerPiece();
    bitten.Emit();
    if (++eatCount >= std::ssize(pizzaPieces)) {
        DoneEating();
        ActiveStickerDoneFood();
    }
    Controller().typeDragForEat = Carried::Nothing;
    isEating = true;
}

void EatingPizza::LowerPiece() {
    // Takes back the lift that ClickOnCake added.
    ChangeLayerRender(GetPieceEating(), -kLift);
    GetPieceEating().position = {0, 0};
    GetPieceEating().SetScale(1);
}

void EatingPizza::ShowCentrepiece(bool show) {
    if (isCake) food->SetEnabled(show);
}

// Any press uses the wait up, whether it finds the button or not.
void EatingPizza::Update() {
    // The circle is enabled when the waiting animation ends, and a dish without one is passed
    // over.
    if (!backingCir || !backingCir->IsEnabled() || !Pointer::Get().WasPressed()) return;
    Controller().RaycastToObject();
    backingCir->SetEnabled(false);
}

void EatingPizza::CompleteFunc(const std::string& animation) {
    if (animation == PizzaOven::kWaiting) backingCir->SetEnabled(true);
}

}  // namespace pup
