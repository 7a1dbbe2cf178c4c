// One row of the daily missions. Showing a full bar is what marks a mission done.
#pragma once

#include "engine/scene/node.h"

namespace pup {

class Image;
class Localize;
class Text;

class SetupMission : public Component {
public:
    Ref<Image> missionSpr;
    Ref<Image> processing;  // the progress bar
    Ref<Localize> missionTask;
    Ref<Text> moneyGain;
    Ref<Text> stepMission;
    Ref<Node> unClaimButton;  // covers the claim button while there is nothing to claim
    Ref<Node> claimedMark;

    void SetUp(size_t missionIndex);
    // The coins fly from `origin`.
    void GainReward(Node* origin);

private:
    void DisplayClaim();

    size_t count = 0;  // the mission's index
};

}  // namespace pup
