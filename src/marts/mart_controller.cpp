/*
 * Holds what both marts share: the tests for when the player may act, the way out, and the
 * carrying of food during the meal. Update drives the carrying, where a press calls PickUp, a
 * release calls LetGo, and the food follows the pointer in between. The two must stay paired,
 * because LetGo undoes the position and sorting order that PickUp saved or changed. CheckEating
 * ends the meal, and ActiveTakePicture leads on to the closing panel.
 */
#include "marts/mart_controller.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "data/equipped.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/pool.h"
#include "engine/text/text.h"
#include "engine/ui/pointer.h"
#include "frame/delivery_controller.h"
#include "frame/end_delivery_panel.h"
#include "frame/loading_panel.h"
#include "frame/music_controller.h"
#include "frame/scene_names.h"
#include "marts/camera_drag.h"
#include "marts/mart_eater.h"
#include "marts/mart_food.h"
#include "marts/reset_dogmart_time.h"
#include "marts/restock_timer.h"
#include "platform/log.h"

namespace pup {
namespace {

constexpr int kCarryLift = 7;  // sorting orders
constexpr float kEagerScale = 1.15f;
constexpr float kEagerSeconds = 0.2f;

// The Ref is taken by value, since the routine goes on after its caller has returned. The whole
// swell and return takes 0.4 seconds.
Routine LookEager(Ref<Node> spirit) {
    co_await Animate(*spirit).ScaleTo(kEagerScale, kEagerSeconds).With(Ease::InQuint);
    co_await Animate(*spirit).ScaleTo(1, kEagerSeconds);
}

}  // namespace

bool MartController::IsUnlocked() {
    // The values of cantMove are ordered, and those below kFree lock the mart.
    return !IsCoverShown() && CameraDrag::instance->cantMove >= CameraDrag::kFree;
}

bool MartController::HasPayingBegun() {
    return CameraDrag::instance->cantMove == CameraDrag::kPaid;
}

bool MartController::CanPick() {
    return IsUnlocked() && !HasPayingBegun() && !CameraDrag::instance->isMoving;
}

// Not a plain test: without a spirit it also spawns the notice, so call it only in answer to a
// tap.
bool MartController::RequireSpirit() {
    if (Equipped(decor::kSpirit)) return true;
    LogDiagnostic("no spirit to buy for");
    Spawn(spiritMissingCart, *canvasMain);
    return false;
}

void MartController::DisplayMoney() {
    playerMoneyTxt->text = std::to_string(Save().level.playerMoney);
}

void MartController::ExitMart() {
    if (!IsUnlocked()) return;
    Sounds().SoundClickButton(button::kConfirm);
    CallChangeScene();
}

void MartController::CallChangeScene() {
    Cover().OpenMe(scene::kMenu);
    Cover().node.SetWorldPosition(View::Main().centre);
}

// Returns null when no popup was opened, so a caller must test the result.
Node* MartController::OpenSetting() {
    // Opened after the last bite, the popup would be what the photo shows.
    const bool photoIsDue = HasPayingBegun() && countFood <= 0;
    if (!IsUnlocked() || photoIsDue) return nullptr;
    Sounds().SoundClickButton(button::kClose);
    return &Spawn(settingOb, *settingPos);
}

void MartController::ClickResetTimeBTN(int shelf) {
    if (!IsUnlocked() || HasPayingBegun()) return;
    Spawn<ResetDogmartTime>(resetDogmartTime, *canvasMain).indexShopByCoin = shelf;
    TimerOf(shelf).MarkSeen();
}

void MartController::LoadDataFoodMart(int shelf) {
    TimerOf(shelf).ResetCart();
}

bool MartController::IsHolding(const MartFood& food) const {
    // foodObject stays set after a release, so isEating has to be tested as well.
    return isEating && foodObject.Get() == &food;
}

// Needs a foodObject. A food with pieces only hides its piece, while a whole one returns to where
// PickUp found it and drops back 7 sorting orders, for example from 10 to 3.
void MartController::LetGo() {
    MartFood& food = *foodObject;
    isEating = false;
    food.canMove = false;
    if (food.HasPieces()) return food.piece->Hide();
    food.node.SetWorldPosition(oriPos);
    food.foodSG->sortingOrder -= kCarryLift;
}

void MartController::CheckEating() {
    // No food left is not enough: the dog and the spirit must also have finished eating.
    if (countFood != 0 || dog->IsEating() || spirit->IsEating() || IsCoverShown()) return;
    // With -1 the test above fails from now on, so the ending runs once. OpenSetting treats it
    // like 0.
    countFood = -1;
    gamePlayState = GamePlayState::done;
    ActiveTakePicture();
}

Text* MartController::CoinCounter() {
    return playerMoneyTxt.Get();
}

void MartController::CoverClosed() {
    // Undoes CallChangeScene, which moved the cover to the view's centre: camera and cover both go
    // back.
    CameraDrag::instance->ResetCamPosToZ();
    Cover().node.SetWorldPosition({0, 0});
}

void MartController::Update() {
    if (gamePlayState != GamePlayState::mukkbang || !foodObject) return;
    MartFood& food = *foodObject;
    if (food.isDoneEating || !food.canMove) return;
    const Pointer& pointer = Pointer::Get();
    if (pointer.WasPressed()) {
        PickUp(food);
    } else if (pointer.WasReleased()) {
        // Must come before LetGo, which hides the piece that the food may still want to look at.
        food.ReleaseFoodWithoutPlate();
        LetGo();
    }
    // Also runs in the frame of the press, so the food is under the pointer at once; after a
    // release isEating is already false.
    if (isEating) DataController::MoveObject(food.Carried());
}

void MartController::LoadSections() {
    for (int section = 0; section < martSections; ++section) LoadDataFood(section);
    // Waits until the sections are loaded, because loading them is what starts the shelf timers.
    for (const auto& timer : timers) timer->CheckNotificationTime();
}

void MartController::ActiveTakePicture() {
    exitButton->Hide();
    settingButton->Hide();
    feedAdvice->Hide();
    // The foods are reset before the closing panel opens.
    ResetSkinFoodEating();
    DeliveryController::instance->endDeliveryPanel->OpenMe();
}

void MartController::PickUp(MartFood& food) {
    isEating = true;
    if (food.HasPieces()) {
        if (food.item.foodMartKind == FoodMartKind::ForSpirit) Start(LookEager(spirit->node));
        food.piece->Show();
    } else {
        // Saved before the first move, as LetGo needs the spot where the food lay.
        oriPos = food.node.WorldPosition();
        food.foodSG->sortingOrder += kCarryLift;
    }
}

std::string PriceText(float price) {
    // Prints the shortest digits that give the same float back, so 12.99 stays "12.99".
    return fmt::format("{}", price);
}

}  // namespace pup
