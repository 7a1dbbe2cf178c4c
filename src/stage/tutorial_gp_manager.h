// The hand that leads through the first stream. Each hint raises a counter, whose value says what the next one is.
#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "stage/tutorial_manager.h"

namespace pup {

class Animator;
class Skeleton;

class TutorialGPManager : public TutorialManager {
public:
    static constexpr char kChoosingState[] = "HandChoosing";
    static constexpr char kStillState[] = "HandFreze";
    static constexpr char kHoldAnimation[] = "idle";
    static constexpr char kTapAnimation[] = "action_01";

    Ref<Skeleton> handSA;
    Ref<Animator> handAnim;

    // Shows the hint that the counter stands at.
    void CheckShowHint();
    // Hides the hand and takes it back from what it pointed at.
    void PutHandAway();
    // Reports one more step of the tutorial.
    void TrackingEventTut();
    void ActiveTut() { node.Show(); }
    void DeActiveTut();

private:
    void Enabled() override;
    void Disabled() override;

    void ActiveHint(size_t target, std::string_view state);
    void MoveHand(const Node& end, float seconds);
    void StopHand();

    int eventCount = 0;
};

}  // namespace pup
