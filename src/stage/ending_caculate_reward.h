// The bar that offers the stream's coins: plainly, or for a video times the number under a moving arrow.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace pup {

class Button;
class Text;

class EndingCaculateReward : public Component {
public:
    int reward = 0;
    Ref<Node> arrow;
    Ref<Text> claimXText;
    Ref<Text> claimText;
    std::vector<Ref<Button>> allBtn;
    Ref<Node> caculateBar;
    // Where the coins of the multiplied and of the plain claim start.
    Ref<Node> coinPosX;
    Ref<Node> coinNormal;
    // What was claimed, in place of the bar and the buttons.
    Ref<Node> takings;
    Ref<Text> takingsText;

    // None on the line between two bands, and beyond the bar.
    static std::optional<int> MultiplierAt(float arrowX);

    // The stream is over: all that it brings is won, and its plain coins wait here as on a gain overlay.
    void OweTakings();
    // The two buttons.
    void ClaimNormalReward();
    void ClaimXBtn();

private:
    void Started() override;
    void Update() override;

    void GainReward();
    void Pay(Node& from, int coins);
    void Reward();

    int caculatedReward = 0;
};

}  // namespace pup
