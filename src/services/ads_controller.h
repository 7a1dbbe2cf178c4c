// The game's one door to the ad-mediation service: it keeps a rewarded video loaded, shows it on request, and passes
// the service's revenue reports on.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "platform/services/ad_mediation.h"

namespace pup {

class AdsController : public Component, private AdMediation::Listener {
public:
    static inline Ref<AdsController> instanceAds;

    // A video was asked for while none was loaded.
    Signal<> noVideo;

    // `reward` runs once the video has closed, if it was watched to its end. `noReward` runs instead when it was closed
    // early or failed to show, and at once when none is loaded. The names go to the analytics; `aggregateName` groups
    // several placements and may be empty.
    void ShowReward(std::string name, std::string aggregateName, Action reward, Action noReward = {});
    bool CheckVideoReady() const;

private:
    void Created() override;
    void Started() override;

    void SdkInitializationCompletedEvent() override;
    void RewardedVideoOnAdRewardedEvent() override;
    void RewardedVideoOnAdClosedEvent() override;
    void RewardedVideoOnAdShowFailedEvent() override;
    void ImpressionDataReadyEvent(const AdMediation::Impression& impression) override;

    void RequestRewardAds();

    // Of the video now on screen.
    bool isReward = false;
    Action actionReward;
    Action actionNoReward;
    std::string nameReward;
    std::string nameAllReward;
};

}  // namespace pup
