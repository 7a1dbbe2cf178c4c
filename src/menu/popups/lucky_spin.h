// The lucky wheel: a torque sets its body turning, a brake stops it, and the angle it rests at decides the prize.
#pragma once

#include <array>

#include "menu/popups/growing_popup.h"

namespace pup {

class DogActor;
class Rigidbody;

class LuckySpin : public GrowingPopup {
public:
    // The coins of the sectors in the order they pass the pointer. At rest it points at the middle of the first.
    static constexpr std::array kPrizes{8000, 1200, 3500, 2200, 5800, 4000};
    static constexpr float kSectorDegrees = 360.0f / kPrizes.size();

    Ref<Rigidbody> rbody;
    Ref<DogActor> dog;
    // Together they make a spin as long as its sound: 1200 degrees a second, stopped in 3.65 s.
    float RotatePower = 2513;
    float StopPower = 329;

    // For a wheel turned that far anticlockwise. One that has not turned at all wins nothing.
    static int PrizeAt(float degrees);

    void DailySpinCheck();
    void CloseSpin() { Dismiss(); }

private:
    void Enabled() override;
    void Update() override;

    void Rotete();
    void FinishSpin();

    bool inRotate = false;
    float secondsAtRest = 0;
};

}  // namespace pup
