/*
 * Takes a food from the gift box through being eaten. Serve resets it and starts MoveCurve, and
 * the food accepts touches only when that flight ends. TouchMe then opens it or goes straight to
 * ClickFood, which prepares what is carried according to the food's type. Bites advance the
 * portion, and the last one reports to the gift box.
 */
#include "marts/food_noel_mart_controller.h"

#include "data/sounds.h"
#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "marts/dogmart_noel_manager.h"
#include "marts/noel_gift_box.h"

namespace pup {
namespace {

constexpr Vec2 kStartPosition{0, 0};
constexpr float kFlightHeight = 1.5f;
constexpr float kFlightSeconds = 1.5f;
constexpr Vec2 kSpoonPos{-57, 18};

}  // namespace

void FoodNoelMartController::Serve() {
    node.Hide();
    checkDoneObject->Hide();
    eatingCount = kClosed;
    pieceCount = 0;
    // Touches stay off during the flight; MoveCurve turns the collider on again at the end.
    SwitchCollider(false);
    node.Show();
    Start(MoveCurve());
}

void FoodNoelMartController::ClearAway() {
    node.Hide();
    napkin->Hide();
}

void FoodNoelMartController::TouchMe() {
    if (isDoneEating || eatingCount == kOpening) return;
    if (eatingCount == kClosed) {
        if (item.indexSoundOpenfood > kNoClip) return Start(Open());
        // A food without an opening sound skips Open and is picked up by this same tap.
        eatingCount = kOpened;
    }
    ClickFood();
}

void FoodNoelMartController::ReleaseFoodWithoutPlate() {
    // Runs before LetGo hides the piece, so an active piece still means that a portion was being
    // carried. The food goes back from its carried skin to that of the bites taken so far.
    if (IsPortioned() && piece->IsActive()) ShowBiteSkin(eatingCount);
}

void FoodNoelMartController::Bitten() {
    if (!IsPortioned()) return;
    if (item.imgEatingFood.size() > 1) ++pieceCount;
    piece->Hide();
}

void FoodNoelMartController::Finished() {
    hut->Hide();
    if (item.typeItemMenu == TypeItemMenu::KeoCa) node.Hide();
    DogmartNoelManager::instance->giftBox->FoodFinished(*this);
}

Routine FoodNoelMartController::MoveCurve() {
    node.position = place;
    // The node is first put at its place only to read the target in world space, since the flight
    // runs in world coordinates.
    const Vec2 pointOriginal = node.WorldPosition();
    // Halfway to the target and lifted by 1.5: for a target at (4, -2) the curve passes through
    // (2, 0.5).
    const Vec2 midPoint = (kStartPosition + pointOriginal) / 2.0f + Vec2{0, kFlightHeight};
    node.SetWorldPosition(kStartPosition);
    node.SetScale(0);
    Animate(*this, node).ScaleTo(1, kFlightSeconds);
    const Tween flight = Animate(*this, node).MoveThrough({midPoint, pointOriginal}, kFlightSeconds);
    // Growth and flight last equally long, so waiting for the flight covers both.
    co_await flight.With(Ease::InOutSine);
    isDoneEating = false;
    SwitchCollider(true);
}

void FoodNoelMartController::ClickFood() {
    if (HasPieces()) ShowPortion();
    switch (item.typeItemMenu) {
        case TypeItemMenu::Keo1Phan: ShowBiteSkin(eatingCount + 1); break;
        case TypeItemMenu::Keo1PhanDelaiDia: ShowBiteSkin(item.skinIndex); break;
        case TypeItemMenu::KeoCaDrink:
            SwitchCollider(false);
            hut->Show();
            break;
        case TypeItemMenu::KeoCa: break;
    }
    Select();
}

void FoodNoelMartController::ShowPortion() {
    const bool single = item.imgEatingFood.size() == 1;
    // With three pictures, one bite makes pieceCount 1 and shows the second. An index beyond the
    // list throws.
    foodEatingIMG->sprite = FindSprite(item.imgEatingFood.at(pieceCount));
    foodEatingIMG->SetNativeSize();
    // The position is set on each pick, so an offset from an earlier spoon does not stay behind.
    foodEatingIMG->node.position = single && eatWithSpoon ? kSpoonPos : Vec2{0, 0};
}

void FoodNoelMartController::SwitchCollider(bool on) {
    if (colliderFood) colliderFood->SetEnabled(on);
}

bool FoodNoelMartController::IsPortioned() const {
    return item.typeItemMenu == TypeItemMenu::Keo1Phan || item.typeItemMenu == TypeItemMenu::Keo1PhanDelaiDia;
}

}  // namespace pup
