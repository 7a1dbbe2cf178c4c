// The timed bonus: coins for a video, and then a wait on the wall clock.
#pragma once

#include "frame/popup_manager.h"

namespace pup {

class Text;

class Bonus : public PopupManager {
public:
    static constexpr int kCoins = 500;

    Ref<Node> grayBTN;  // shown in place of the claim button during the wait
    Ref<Node> claimBonusBTN;
    Ref<Text> clockTime;
    int timeSecondCount = 15 * 60;  // the wait; under an hour, since the clocks show no hours

    void ClaimRewardBonus();

private:
    void Enabled() override;
    void Update() override;

    void Pay();
    void DisplayWait();

    bool isCountDown = false;
};

}  // namespace pup
