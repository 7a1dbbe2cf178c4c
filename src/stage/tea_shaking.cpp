/*
 * Runs the shaking step: Begin shows the bar and the hand, and Shaking, called every frame, tilts
 * the held cup after the pointer. Tilts become swings in CountShakingStep, swings fill the bar,
 * and the last one leads to AfterShaking, which lets go of the cup and offers the next button.
 */
#include "stage/tea_shaking.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "frame/music_controller.h"
#include "platform/log.h"
#include "stage/game_controller.h"
#include "stage/tea_step.h"

namespace pup {
namespace {

// The key under which the repeating sound is started, looked up and cancelled; all three must use
// the same one.
constexpr char kRattle[] = "PLayingSoundShaking";
constexpr float kRattleSeconds = 3;
constexpr float kFullTilt = 25;
constexpr float kSwingTilt = 10;
constexpr float kHandHeight = 1;
constexpr float kHandSeconds = 0.1f;
constexpr float kCupHeight = 0.5f;
constexpr float kCupSeconds = 1;
constexpr float kBarSeconds = 1;

}  // namespace

void TeaShaking::Begin() {
    fillShakingObject->Show();
    Start(ActiveShakingHand());
}

Routine TeaShaking::ActiveShakingHand() {
    co_await Animate(*this, *handShaking).MoveToY(kHandHeight, kHandSeconds);
    Animate(*this, *Controller().bobaTea).MoveToY(kCupHeight, kCupSeconds);
    handShaking->Show();
}

void TeaShaking::Shaking() {
    GameController& controller = Controller();
    if (controller.currentStep != tea_step::kShaking) return;
    if (Pointer::Get().WasPressed()) controller.RaycastToObject();
    if (controller.typeDragForEat != Carried::Cup) return;

    Node& cup = *controller.bobaTea;
    handShaking->Hide();
    // The sine keeps the tilt within 25 degrees either way: 0.5 units to the side gives about 12,
    // enough for a swing, and 0.3 gives about 7, which is not.
    cup.rotation = std::sin(Pointer::Get().WorldPosition().x - cup.WorldPosition().x) * kFullTilt;
    CountShakingStep(cup.rotation);
}

void TeaShaking::PLayingSoundShaking() {
    if (IsCallPending(kRattle)) return;
    CallEvery(kRattle, 0, kRattleSeconds, [] { Sounds().PlaySoundOther(true, effect::kTeaShake); });
}

void TeaShaking::CountShakingStep(float tilt) {
    if (std::abs(tilt) <= kSwingTilt) return;
    const Side side = tilt < 0 ? Side::Right : Side::Left;
    // Only a change of side counts, and the first swing is one. Tilts of 12, 5, 11 and -12 make
    // two swings: 5 is too small, and 11 is on the same side as 12.
    if (std::exchange(flip, side) == side) return;
    CaculateStepShaking();
    if (countStepShaking >= 2 * maxStepShaking) AfterShaking();
}

void TeaShaking::CaculateStepShaking() {
    // maxStepShaking must be above zero. With 3, six swings fill the bar, and the second brings it
    // to a third.
    const float share = static_cast<float>(++countStepShaking) / static_cast<float>(2 * maxStepShaking);
    KillTweens(shakingSlider->node);
    Animate(*this, shakingSlider->node).Value(shakingSlider->fillAmount, share, kBarSeconds, [this](float amount) {
        shakingSlider->fillAmount = amount;
    });
}

void TeaShaking::AfterShaking() {
    GameController& controller = Controller();
    Node& cup = *controller.bobaTea;
    KillTweens(shakingSlider->node);
    shakingSlider->fillAmount = 1;
    CancelCall(kRattle);
    Sounds().PlaySoundOther(true, effect::kShakeDone);
    cup.rotation = 0;
    controller.nextBtn->Show();
    // The rise begun by ActiveShakingHand may still be running and would fight the way back down.
    KillTweens(cup);
    Animate(*this, cup).MoveToY(0, kCupSeconds);
    controller.typeDragForEat = Carried::Nothing;
    LogDiagnostic("the tea is shaken");
}

}  // namespace pup
