// The shaking step: once taken, the cup tilts with the pointer, and each swing to the other side fills the bar.
#pragma once

#include "engine/scene/node.h"

namespace pup {

class Image;

class TeaShaking : public Component {
public:
    Ref<Node> handShaking;
    Ref<Node> fillShakingObject;
    Ref<Image> shakingSlider;
    int maxStepShaking = 0;  // half the swings that it takes

    void Begin();
    // One frame of the tea's making.
    void Shaking();
    // Starts the rattle, unless it is going.
    void PLayingSoundShaking();

private:
    enum class Side { Neither, Right, Left };

    Routine ActiveShakingHand();
    void CountShakingStep(float tilt);
    void CaculateStepShaking();
    void AfterShaking();

    int countStepShaking = 0;
    Side flip = Side::Neither;  // of the last swing
};

}  // namespace pup
