/*
 * Drives the video ads against a fake service that records each call made to it. A launch sets the
 * controller up, the fake's listener then plays the part of the ad network, and the recorded calls
 * and callbacks are compared in order. Together the cases settle when a player is paid, what is
 * reported and when the next video is loaded.
 */
#include "services/ads_controller.h"

#include "services/launched.h"

namespace pup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public Launched {
protected:
    // One letter a step: Show, Reward, Close, Fail, and from then on No video. Gives the calls and callbacks in order.
    std::string Play(std::string_view steps) {
        outside.videoAvailable = true;
        // With the second analytics service silent, each reported event shows up once in the
        // story.
        outside.secondAnalyticsReady = false;
        Launch();
        outside.Take();
        std::string story;
        const auto tell = [&story](const std::string& what) { return [&story, what] { story += what + "; "; }; };
        AdsController::instanceAds->noVideo.Connect(tell("toast"));
        int shows = 0;
        for (const char step : steps) {
            // The name is the number of shows so far: in SSRC the first S is 1 and the second is
            // 2, so the story tells whose callback ran.
            const std::string name = std::to_string(shows += step == 'S');
            if (step == 'S')
                AdsController::instanceAds->ShowReward(name, "", tell("paid " + name), tell("unpaid " + name));
            if (step == 'R') outside.adListener->RewardedVideoOnAdRewardedEvent();
            if (step == 'C') outside.adListener->RewardedVideoOnAdClosedEvent();
            if (step == 'F') outside.adListener->RewardedVideoOnAdShowFailedEvent();
            if (step == 'N') outside.videoAvailable = false;
            // Cuts off the service's name, so "ads show" becomes "show". Callbacks write into the
            // story while the step runs and the calls are added after it, which is why "paid 1"
            // stands before "rewardsucess_1".
            for (const std::string& call : outside.Take()) story += call.substr(call.find(' ') + 1) + "; ";
        }
        return story;
    }
};

TEST_F(Ads, StartsTheServiceAndLoadsAVideo) {
    settings.adAppKey = "live";
    settings.adTestAppKey = "test";
    for (const bool testAds : {false, true}) {
        settings.testAds = testAds;
        Launch();
        // Adds the last line expected below: a pause of the application is passed on to the ads.
        DataController::ins->OnApplicationPause(true);
        EXPECT_THAT(
            outside.Take("ads"),
            ElementsAre("ads consent true", "ads is_child_directed=False", "ads do_not_sell=False", "ads validate",
                        "ads track true", testAds ? "ads init test" : "ads init live", "ads load", "ads pause true"));
    }
}

TEST_F(Ads, AVideoPaysAtMostOnceAndOnlyAtItsClose) {
    const std::string shown = "show; rewarddisplay_1; ";
    // A reward alone pays nothing until the close, and a second close only loads again. In SSRC
    // the second show takes the place of the first, whose callbacks never run. In SNSRC the second
    // request fails at once for want of a video and leaves the first one's callbacks in place. In
    // SRCSC the earlier reward does not carry over to the next video.
    const std::pair<const char*, std::string> cases[] = {
        {"SR", shown},
        {"SRCC", shown + "paid 1; rewardsucess_1; load; load; "},
        {"SC", shown + "unpaid 1; load; "},
        {"SFC", shown + "unpaid 1; load; "},
        {"NS", "toast; unpaid 1; load; "},
        {"SSRC", shown + "show; rewarddisplay_2; paid 2; rewardsucess_2; load; "},
        {"SNSRC", shown + "toast; unpaid 2; load; paid 1; rewardsucess_1; load; "},
        {"SRCSC", shown + "paid 1; rewardsucess_1; load; show; rewarddisplay_2; unpaid 2; load; "},
    };
    for (const auto& [steps, story] : cases) EXPECT_EQ(Play(steps), story) << steps;
}

TEST_F(Ads, RevenueIsPassedOnWhenThereIsSome) {
    const auto report = [&](std::optional<double> revenue) {
        Launch();
        outside.Take();
        outside.adListener->ImpressionDataReadyEvent({"rewarded", "place", "net", "unit", revenue});
        // A frame passes before the calls are taken, so that a report sent on the next frame is
        // gathered too.
        RunFrames(1);
        return outside.Take();
    };
    const char* record = "attribution fake 0.25 USD net rewarded place";
    EXPECT_THAT(report(0.25), ElementsAre("first ad_impression ad_platform=fake ad_source=net ad_unit_name=unit "
                                          "ad_format=rewarded currency=USD value=0.25",
                                          record));
    EXPECT_THAT(report(std::nullopt), IsEmpty());
    // Without analytics the revenue still reaches the attribution, which does not depend on it.
    outside.analyticsAvailable = false;
    EXPECT_THAT(report(0.25), ElementsAre(record));
}

}  // namespace
}  // namespace pup
