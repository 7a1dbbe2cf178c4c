/*
 * Takes the photo that closes a stream, then sets the foods out again as if untouched.
 * TakingPicture hides the foods and the button, then starts two routines that run side by side.
 * One captures the screen at the frame's end and shows the flash; the other refills the cup, opens
 * the layout and, after a pause, lets ActiveFood restore and show the foods. The picture stays in
 * spGallery until LoadPhotoDogImg hands it to the layout's image.
 */
#include "stage/stream_photo.h"

#include "data/data_param.h"
#include "engine/anim/skeleton.h"
#include "engine/render/sprite_mask.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"
#include "frame/photo.h"
#include "services/my_analytics.h"
#include "stage/eating_pizza.h"
#include "stage/game_controller.h"
#include "stage/live_show.h"
#include "stage/spawn_button.h"
#include "stage/tea_cup.h"

namespace pup {
namespace {

constexpr int kExtraHeightDivisor = 10;
constexpr float kPoseDrop = 1.1f;
constexpr float kRefillSeconds = 0.2f;
constexpr float kBareLayoutSeconds = 0.4f;
// It is over before the foods are set out, however soon the photo is taken.
constexpr float kPoseSeconds = 0.5f;
// Refill and pause take 0.2 + 0.4 = 0.6 s, so a 0.5 s pose begun before the photo can no longer
// drag a food off its new place.
static_assert(kPoseSeconds < kRefillSeconds + kBareLayoutSeconds);

std::array<Node*, 3> Foods() {
    return {Controller().bobaTea.Get(), Controller().food.Get(), &LiveShow::instance->foodADsEating->node};
}

void RestoreDish() {
    GameController& stage = Controller();
    Node& dish = *stage.food;
    const GamePlayState kind = stage.Dish().state;
    stage.Put(dish, kind == GamePlayState::makePizza ? place::kPizzaInPhoto : place::kDishInPhoto);
    if (auto* eaten = dish.Get<FoodTypeManager>()) eaten->DeActiveStickerDoneFood();
    if (auto* sliced = dish.Get<EatingPizza>()) sliced->DisplayFood();
    if (kind == GamePlayState::makeIcream) dish.Get<Skeleton>()->Play("Idle");
}

}  // namespace

void StreamPhoto::Pose() {
    // The target is taken from the present height, so a thing at y = 2 ends at 0.9, and a second
    // call would lower it again.
    const auto lower = [this](Node& thing) {
        Animate(*this, thing).MoveToY(thing.WorldPosition().y - kPoseDrop, kPoseSeconds).With(Ease::InOutSine);
    };
    for (const Ref<Node>& sitter : sitters) lower(*sitter);
    for (Node* food : Foods()) lower(*food);
}

void StreamPhoto::TakingPicture() {
    if (DataParam::Get().isTutoring) return;
    // Hidden in the frame of the press, so the capture at that frame's end has no food in it.
    for (Node* food : Foods()) {
        ChangeLayerRender(*food, kLift);
        food->Hide();
    }
    Sounds().SoundClickButton(button::kPhoto);
    MyAnalytics::GAMEPLAY_STEP("5");
    LiveShow::instance->takePictureBtn->Hide();
    Start(CaptureScreenShotAfterFrame());
    Start(ShowLayout());
}

Routine StreamPhoto::CaptureScreenShotAfterFrame() {
    co_await EndOfFrame();
    // The layout shows this picture rather than the file, which is an older photo when it could not be written.
    spGallery = MakeSprite(TakePhoto(PhotoFrame::Fit(kExtraHeightDivisor), kFileName));
    // Only now, or a slow frame would put the flash into the photo.
    flashObj->Show();
}

Routine StreamPhoto::ShowLayout() {
    co_await Controller().cup->Refill(kRefillSeconds);
    Controller().setting->Hide();
    takingPictureLayout->Show();
    co_await Seconds(kBareLayoutSeconds);
    ActiveFood();
}

void StreamPhoto::LoadPhotoDogImg() {
    // Empty until a capture has been made; the image then keeps the sprite it has.
    if (spGallery) photoDogImg->sprite = spGallery;
}

void StreamPhoto::ActiveFood() {
    GameController& stage = Controller();
    FoodTypeManager& bonus = *LiveShow::instance->foodADsEating;
    for (const auto& mask : stage.options->cakeMasks) mask->SetEnabled(false);
    stage.cup->stickerDoneTea->Hide();
    stage.Put(*stage.bobaTea, place::kTeaInPhoto);
    RestoreDish();
    stage.Put(bonus.node, place::kBonusInPhoto);
    bonus.DeActiveStickerDoneFood();
    for (Node* food : Foods()) food->Show();
    bonus.DefaultFoodSkin();
}

}  // namespace pup
