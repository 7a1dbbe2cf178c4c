/*
 * Runs one fan's offer from its random face and words to its exit. The countdown and the claim
 * both end in FinishFlyOut, which slides the panel off and then has the stream check whether all
 * is done.
 */
#include "stage/fan_donate.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/anim/tween.h"
#include "engine/scene/random.h"
#include "engine/text/localize.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"
#include "frame/popup_property.h"
#include "services/ads_controller.h"
#include "stage/live_show.h"
#include "stage/player_streaming.h"

namespace pup {

void FanDonate::Enabled() {
    fanDonateTxt->SetTerm(RandomPick(fanDonateStrings));
    avtImage->sprite = RandomPick(fanDonateSprs);
    avtImage->SetNativeSize();
    userDonateName->text = RandomPick(Content().viewerNames);
}

void FanDonate::CountDownTimeReward() {
    Sounds().PlaySoundNonButton(button::kBirdCall);
    claimReward->SetEnabled(true);
    const auto show = [this](float share) {
        // A claim freezes the dial where it stands, though the tween itself runs on.
        if (!claimDonate) coutingImage->fillAmount = share;
    };
    Animate(*this, node).Value(1, 0, maxTime, show).OnComplete([this] {
        // After a claim it is the claim's own callback that closes the panel, not the end of this
        // countdown.
        if (claimDonate) return;
        claimReward->SetEnabled(false);
        FinishFlyOut();
    });
}

void FanDonate::ClaimRewardADs() {
    AdsController::instanceAds->ShowReward("FanDonateReward", "", Call(*this, &FanDonate::Reward));
}

void FanDonate::Reward() {
    claimDonate = true;
    claimReward->node.Hide();
    PopupProperty::popup->Claim(*coin, LiveShow::kDonation, nullptr, Call(*this, &FanDonate::FinishFlyOut));
}

// Reached from the countdown or from the paid claim. The first to arrive starts the slide; a
// second would otherwise start another slide and another check.
void FanDonate::FinishFlyOut() {
    constexpr float kBeyondTheScreen = 4;
    constexpr float kSeconds = 1.5f;
    // The countdown may have run out just as the video began.
    if (std::exchange(isLeaving, true)) return;
    Animate(*this, node).MoveToX(DataParam::Get().camSize + kBeyondTheScreen, kSeconds).OnComplete([this] {
        node.Hide();
        PlayerStreaming::pstream->CheckDoneAll();
    });
}

}  // namespace pup
