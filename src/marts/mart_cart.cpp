/*
 * Draws the cart from the counts and slots it is given and keeps no count itself. Drop grows a
 * picture in a slot, Lift fades it out, and ShowCount updates the counter and the pay button.
 * Slots are reused, so both movements go through PutInPlace to leave no trace of an earlier tween.
 */
#include "marts/mart_cart.h"

#include <fmt/core.h>

#include "engine/anim/animator.h"
#include "engine/anim/opacity.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"

namespace pup {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kIconScale = 1.3f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kLiftToY = 0.1f;
constexpr float kLiftSeconds = 0.1f;

void PutInPlace(Node& icon) {
    KillTweens(icon);
    SetOpacity(icon, 1);
    icon.position = {0, 0};
}

}  // namespace

void MartCart::ShowCount(int count) {
    foodCountTxt->text = fmt::format("{}/{}", count, foodCart.size());
    grayPaycheckButton->SetActive(count <= 0);
    // The pulse loops forever, so it is stopped and the scale reset on each change; otherwise
    // going from 3/3 to 2/3 would leave the button pulsing.
    KillTweens(*paycheckButton);
    paycheckButton->SetScale(1);
    if (count < std::ssize(foodCart)) return;
    Animate(*this, *paycheckButton)
        .ScaleTo(kPulseScale, kPulseSeconds)
        .With(Ease::InOutQuad)
        .Forever(Looping::BackAndForth);
}

void MartCart::Drop(int slot, const Sprite* picture) {
    Sounds().PlaySoundOther(true, effect::kCartDrop);
    cartAnim->Play("Cart");
    foodCartDecor->Show();
    Image& icon = *foodCart.at(slot);
    // The slot may still be playing a lift, which must end before the new picture grows.
    PutInPlace(icon.node);
    icon.sprite = picture;
    icon.node.SetScale(0);
    icon.SetEnabled(true);
    Animate(*this, icon.node).ScaleTo(kIconScale, kGrowSeconds);
}

void MartCart::Rattle() {
    Sounds().SoundClickButton(button::kTakeBack);
    cartAnim->Play("BackItem");
}

Routine MartCart::Lift(int slot) {
    Image& icon = *foodCart.at(slot);
    KillTweens(icon.node);
    Animate(*this, icon.node).FadeTo(0, kLiftSeconds);
    co_await Animate(*this, icon.node).MoveToY(kLiftToY, kLiftSeconds);
    // The position and opacity are restored for the slot's next food.
    PutInPlace(icon.node);
    icon.SetEnabled(false);
}

}  // namespace pup
