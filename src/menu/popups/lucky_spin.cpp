/*
 * Spins the wheel and pays its prize. Rotete applies the torque and sets inRotate, Update brakes
 * the body and waits for half a second at rest, then FinishSpin pays and clears the state for the
 * next spin. The buttons stay off from the torque until the payout.
 */
#include "menu/popups/lucky_spin.h"

#include <algorithm>
#include <cmath>

#include "data/data_controller.h"
#include "engine/anim/tween.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/random.h"
#include "frame/dog_actor.h"
#include "frame/music_controller.h"
#include "frame/popup_property.h"
#include "platform/log.h"

namespace pup {
namespace {

constexpr float kClosedTilt = -20;
constexpr float kTopSpeed = 1440;
constexpr float kSuspenseSeconds = 0.5f;
// Enough to move the resting place half a turn either way, so that the sectors are equally likely.
constexpr float kPowerSpread = 0.041f;

}  // namespace

// The sectors are centred on multiples of 60 degrees, so half a sector is added before the
// division. 30 gives ceil(60 / 60) - 1 = 0 and pays 8000, 31 gives index 1 and pays 1200, and 331
// gives 6, which wraps to 0.
int LuckySpin::PrizeAt(float degrees) {
    const float angle = degrees - 360 * std::floor(degrees / 360);
    if (angle == 0) return 0;
    const auto sector = static_cast<size_t>(std::ceil((angle + kSectorDegrees / 2) / kSectorDegrees)) - 1;
    return kPrizes[sector % kPrizes.size()];
}

void LuckySpin::Enabled() {
    rbody->node.rotation = 0;
    dog->WearEquipped();
    dog->Play("Lucky");
    popup->rotation = kClosedTilt;
    Animate(*this, *popup).RotateTo(0, popupspeed);
    Grow();
}

void LuckySpin::DailySpinCheck() {
    Save().boolValue.luckySpinDaily = false;
    Rotete();
}

void LuckySpin::Rotete() {
    Sounds().SoundClickButton(button::kPickUp);
    Sounds().PlaySoundOther(true, effect::kWheelSpin);
    if (inRotate) return;

    dog->Loop("Lucky2");
    EnableButtons(false);
    // Braking distance grows with the square of the speed: 1200 * 1200 / (2 * 329) is about 2188
    // degrees, and 4.1% more speed adds some 8.2%, or 180 degrees.
    rbody->AddTorque(RotatePower * RandomFloat(1 - kPowerSpread, 1 + kPowerSpread));
    inRotate = true;
}

void LuckySpin::Update() {
    float& speed = rbody->angularVelocity;
    if (speed > 0) speed = std::clamp(speed - StopPower * DeltaTime(), 0.0f, kTopSpeed);
    // The clamp ends at exactly 0, so the comparison needs no tolerance.
    if (speed != 0 || !inRotate) return;

    secondsAtRest += DeltaTime();
    if (secondsAtRest >= kSuspenseSeconds) FinishSpin();
}

void LuckySpin::FinishSpin() {
    Sounds().PlaySoundOther(true, effect::kWheelPrize);
    const int prize = PrizeAt(rbody->node.rotation);
    LogDiagnostic("the wheel rests at {} degrees and pays {}", rbody->node.rotation, prize);
    if (prize > 0) PopupProperty::popup->PopupMoney(prize);
    EnableButtons(true);
    dog->Play("Lucky3");
    inRotate = false;
    secondsAtRest = 0;
}

}  // namespace pup
