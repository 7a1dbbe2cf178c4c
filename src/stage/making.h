// Something that is made step by step from the option list: the tea, or a dish. It is what the controller's step
// engine drives, and it keeps the skin that the chosen options add up to.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace pup {

class Skeleton;

class Making : public Component {
public:
    // Part i of the skin is named `nameSkinOrigin[i]/nameSkinCustom[i]`.
    std::vector<std::string> nameSkinOrigin;
    std::vector<std::string> nameSkinCustom;

    // An owned option of the current step was tapped. The controller's `number` is that option by now and the click
    // has sounded. Showing or hiding Next is left to this call.
    virtual void ApplyOption(int option) = 0;
    // This making's own part of Next. `currentStep` is the new step, and `number` still the option of the one left.
    virtual void EnterStep() = 0;
    // Presents the finished thing.
    virtual void Display() = 0;

protected:
    // Dresses the skeleton in the composed skin.
    void AddSkinBeginSA(Skeleton& skeleton) const;
    // Changes one part of the skin. False when it is that part already.
    bool ChangeSkin(Skeleton& skeleton, const std::string& skin, int position);
    // Plays the animation once and starts the step's sounds over.
    void PlayStepAnimation(Skeleton& skeleton, const std::string& animation);
    // For an animation's event: the current step's next sound, or its last again. Silent past the last step.
    void PlayStepSound();
    // Reports the option chosen at the step just left.
    void ReportChoice() const;

private:
    size_t countIndexSound = 0;
};

}  // namespace pup
