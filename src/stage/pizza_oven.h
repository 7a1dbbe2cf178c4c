// Takes a topped pizza through the animations that follow its making steps: the oven appears, waits for its button,
// bakes, and then shows one more animation for each press of Next.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pup {

class PizzaOven : public Component {
public:
    static constexpr char kButtonTag[] = "BakePizza";
    static constexpr char kAppearing[] = "Button_appear";
    static constexpr char kWaiting[] = "Button_idle";

    Ref<Node> instruction;  // shown while the oven waits

    bool IsInUse() const { return indexBakingPizza >= 0; }

    // Next, once the making steps are over.
    void Advance();
    // The oven's button.
    void StartBakingPizza();
    void AnimationCompleted(const std::string& animation);
    // For an event of the current animation.
    void PlaySound() const;

private:
    // The current animation's entry in the dish's `nameAnimStep`.
    int Entry() const;

    int indexBakingPizza = -1;  // among the oven's animations
};

}  // namespace pup
