// The invitation popup: it shares the game's page, counts the shares and pays their tiers. It opens in every scene.
#pragma once

#include "engine/scene/template.h"
#include "frame/popup_manager.h"

namespace pup {

class Text;
class TextNeedTranslate;

class RecommendPopup : public PopupManager {
public:
    struct Tier {
        Ref<Text> rewardCountTxt;
        Ref<Button> claimRewardSharingBtn;  // not one of `btns`
        Ref<Node> doneCheckObj;
        Ref<Node> unClaimButton;  // covers the claim button while there is nothing to claim
    };

    Template guidePopup;
    Ref<TextNeedTranslate> friendCountTxt;
    std::vector<Tier> tiers;  // one for each of the content's

    void BtnShareAnother();
    void GainRewardSharing(size_t tier);
    void SpawnGuide();

private:
    void Enabled() override;

    void CheckButtonReward();
    static void GiveSpirit(int spirit);
};

}  // namespace pup
