/*
 * Ties a button's press and release to tweens on its face, and swaps the face's sprite as the
 * button is enabled or disabled.
 */
#include "scenes/kit/press_feedback.h"

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace pup::kit {
namespace {

constexpr Vec2 kSquashed{0.97f, 0.86f};
constexpr float kSquashSeconds = 0.06f;
constexpr float kSpringSeconds = 0.5f;

}  // namespace

PressFeedback::PressFeedback(pup::Button& button, Image& face) : face(face), button(button) {
    button.pressed.Connect(*this, &PressFeedback::Squash);
    button.released.Connect(*this, &PressFeedback::SpringBack);
}

// Remembers the sprite shown now, so give the face its usual one first. From then on `Update`
// overwrites a sprite set elsewhere.
void PressFeedback::GreyWhenDisabled(const Sprite* greySprite) {
    usual = face.sprite;
    grey = greySprite;
}

void PressFeedback::Update() {
    if (grey) face.sprite = button.IsEnabled() ? usual : grey;
}

void PressFeedback::Disabled() {
    // Hiding in mid-tween would otherwise leave the face squashed when it is shown again.
    KillTweens(face.node);
    face.node.SetScale(1);
}

void PressFeedback::Squash() {
    KillTweens(face.node);
    Animate(*this, face.node).ScaleTo(kSquashed, kSquashSeconds);
}

void PressFeedback::SpringBack() {
    // Ends a squash still running, which would pull against the spring.
    KillTweens(face.node);
    // A tap too quick to have squashed the face still makes it wobble.
    face.node.scale = kSquashed;
    Animate(*this, face.node).ScaleTo(1.0f, kSpringSeconds).With(Ease::OutElastic);
}

}  // namespace pup::kit
