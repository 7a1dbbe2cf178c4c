/*
 * Requests from the game and callbacks from the ad service meet here. ShowReward stores two
 * actions and two names for one video at a time, and the close and show-failure callbacks later
 * decide which action runs. A load is requested when the SDK has initialised, after each close,
 * and when a request finds nothing loaded. Revenue data takes a path of its own to the analytics
 * and attribution services.
 */
#include "services/ads_controller.h"

#include <utility>

#include "data/device.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "services/my_analytics.h"

namespace pup {
namespace {

constexpr char kCurrency[] = "USD";

// Emptied first, since the action may ask for another video.
void RunOnce(Action& action) {
    // The local copy keeps the callable alive while it runs, even if it stores a new one in the
    // field. An empty action is skipped.
    if (const Action taken = std::exchange(action, nullptr)) taken();
}

}  // namespace

void AdsController::Created() {
    BecomeTheOne(instanceAds, *this);
}

void AdsController::Started() {
    const Settings& settings = Device::Get().settings;
    AdMediation& ads = Outside().ads;
    ads.SetConsent(true);
    ads.SetMetaData("is_child_directed", "False");
    ads.SetMetaData("do_not_sell", "False");
    ads.ValidateIntegration();
    ads.TrackNetworkState(true);
    // This object is passed as the listener, so the first load starts from
    // SdkInitializationCompletedEvent and not here.
    ads.Init(settings.testAds ? settings.adTestAppKey : settings.adAppKey, *this);
}

void AdsController::ShowReward(std::string name, std::string aggregateName, Action reward, Action noReward) {
    if (!CheckVideoReady()) {
        noVideo.Emit();
        RequestRewardAds();
        // This is the caller's own action, still in the parameter; the stored actions and names
        // are left alone on this path.
        return RunOnce(noReward);
    }
    // The actions and names are stored before the show call, so the callbacks that follow find
    // them in place.
    actionReward = std::move(reward);
    actionNoReward = std::move(noReward);
    nameReward = std::move(name);
    nameAllReward = std::move(aggregateName);
    LogDiagnostic("Showing a rewarded video for {}", nameReward);
    Outside().ads.ShowRewardedVideo();
    MyAnalytics::SUM_VIDEO_SHOW_NAME(nameReward, nameAllReward);
}

bool AdsController::CheckVideoReady() const {
    return Outside().ads.IsRewardedVideoAvailable();
}

void AdsController::RequestRewardAds() {
    Outside().ads.LoadRewardedVideo();
}

void AdsController::SdkInitializationCompletedEvent() {
    RequestRewardAds();
}

void AdsController::RewardedVideoOnAdRewardedEvent() {
    // Only records that the reward was earned. The action waits for the close event, which reads
    // this flag.
    isReward = true;
}

void AdsController::RewardedVideoOnAdClosedEvent() {
    // Reads the flag and resets it in one step, so the next video starts as not yet rewarded.
    if (std::exchange(isReward, false)) {
        // Drops the unused action, so that no later callback can run it.
        actionNoReward = nullptr;
        RunOnce(actionReward);
        MyAnalytics::SUM_VIDEO_SHOW_SUCCESS_NAME(nameReward, nameAllReward);
    } else {
        RunOnce(actionNoReward);
    }
    RequestRewardAds();
}

void AdsController::RewardedVideoOnAdShowFailedEvent() {
    RunOnce(actionNoReward);
}

void AdsController::ImpressionDataReadyEvent(const AdMediation::Impression& impression) {
    if (MyAnalytics::AnalyticsInitDone() && impression.revenue) {
        Outside().analytics.LogEvent("ad_impression", {{"ad_platform", Outside().ads.Name()},
                                                       {"ad_source", impression.adNetwork},
                                                       {"ad_unit_name", impression.instanceName},
                                                       {"ad_format", impression.adUnit},
                                                       {"currency", kCurrency},
                                                       {"value", *impression.revenue}});
    }
    // The impression is captured by value because the callback may run after the reference has
    // gone.
    Outside().attribution.IsEnabled([impression](bool) {
        if (!impression.revenue) return;
        LogDiagnostic("Advert revenue of {}: {}", impression.adUnit, *impression.revenue);
        Outside().attribution.TrackAdRevenue({.source = Outside().ads.Name(),
                                              .revenue = *impression.revenue,
                                              .currency = kCurrency,
                                              .network = impression.adNetwork,
                                              .unit = impression.adUnit,
                                              .placement = impression.placement});
    });
}

}  // namespace pup
