// The panel on which a fan offers coins for a video, once in a stream. Its closing counts as a finished item.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace pup {

class Button;
class Image;
class Localize;
class Text;
struct Sprite;

class FanDonate : public Component {
public:
    float maxTime = 0;
    Ref<Image> coutingImage;  // empties with the countdown
    Ref<Image> avtImage;
    Ref<Node> coin;  // where the coins start
    Ref<Text> userDonateName;
    Ref<Button> claimReward;
    Ref<Localize> fanDonateTxt;
    std::vector<std::string> fanDonateStrings;  // terms
    std::vector<const Sprite*> fanDonateSprs;

    // The panel has opened.
    void CountDownTimeReward();
    // The claim button.
    void ClaimRewardADs();

private:
    void Enabled() override;

    void Reward();
    void FinishFlyOut();

    bool claimDonate = false;
    bool isLeaving = false;
};

}  // namespace pup
