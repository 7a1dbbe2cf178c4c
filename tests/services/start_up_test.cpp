/*
 * Follows a launch through remote values, consent and the question for the time, with fakes giving
 * the answers. Answers arrive over several frames, so a case sets up the fakes first, launches,
 * lets the frames run and then looks at the outcome. Where a test has to step in between, it uses
 * Build and runs the frames itself.
 */
#include "services/launched.h"
#include "services/my_analytics.h"

namespace pup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using StartUp = Launched;

TEST_F(StartUp, RemoteValuesAreAppliedByPositionUntilOneDoesNotParse) {
    // The initial values are those that hold when nothing is applied. As the remote defaults turn
    // xmas off, an xmas still true shows that the values never got that far.
    struct Outcome {
        int coins = 3000;
        bool xmas = true;
        bool consentStep = false;
        bool applied = false;
        bool operator==(const Outcome&) const = default;
    };
    const struct {
        const char* name;
        Outcome expected;
        RemoteConfig::Values values;
        bool fetches = true;
        bool available = true;
    } cases[] = {
        {"defaults", {3000, false, true, true}},
        {"values",
         {50, true, true, true},
         {{"rewardquesttutCoin", " +50"}, {"xmas", "00"}, {"spareBool3", "tRUE"}, {"spareFloat4", "1,000.5"}}},
        {"bad float", {}, {{"spareFloat0", "abc"}, {"rewardquesttutCoin", "50"}}},
        {"bad bool", {}, {{"spareBool5", "1"}}},
        {"bad int after the coins", {.coins = 50}, {{"rewardquesttutCoin", "50"}, {"spareInt7", ""}}},
        {"failed fetch", {.consentStep = true}, {}, false},
        {"no platform", {}, {}, true, false},
    };
    for (const auto& each : cases) {
        outside.remoteValues = each.values;
        outside.fetchSucceeds = each.fetches;
        outside.analyticsAvailable = each.available;
        // Not Launch, because the signal has to be connected before the frames in which it is
        // sent.
        Build();
        bool applied = false;
        MyAnalytics::instanceAnalytics->remoteConfigApplied.Connect([&] { applied = true; });
        RunFrames(kFramesToSettle);
        const Outcome outcome{params->remote.rewardquesttutCoin, params->remote.xmas,
                              DataController::ins->GDPR->IsActive(), applied};
        EXPECT_EQ(outcome, each.expected) << each.name;
        EXPECT_EQ(MyAnalytics::AnalyticsInitDone(), each.available) << each.name;
    }
}

TEST_F(StartUp, AKeyWithTwoDefaultsLeavesTheAnalyticsOff) {
    Build();
    // Added between Build and the first frame, while the defaults have not yet been handed over.
    // The repeated key stops the start before anything remote is called.
    MyAnalytics::instanceAnalytics->remoteDefault.push_back({"xmas", "1"});
    RunFrames(kFramesToSettle);
    EXPECT_FALSE(MyAnalytics::AnalyticsInitDone());
    EXPECT_THAT(outside.Take("remote"), IsEmpty());
}

TEST_F(StartUp, TimeStandsStillOnlyWhileARequiredConsentFormShows) {
    using enum Consent::Status;
    settings.privacyPolicyPage = "https://privacy";
    // The case with a form showing comes last on purpose: the lines after the loop close that
    // form.
    for (const auto& [status, loads] :
         {std::pair{NotRequired, true}, {Obtained, true}, {Required, false}, {Required, true}}) {
        outside.consentStatus = status;
        outside.consentFormLoads = loads;
        Launch();
        ASSERT_EQ(bool(outside.closeConsentForm), status == Required && loads);
        // Time stops for the form alone; a required form that fails to load must not leave the
        // game frozen.
        EXPECT_EQ(world->timeScale, outside.closeConsentForm ? 0 : 1);
    }
    // Both links lead to the one configured page.
    outside.consentLinks.termsOfService();
    outside.consentLinks.privacyPolicy();
    EXPECT_THAT(outside.Take("link"), ElementsAre("link https://privacy", "link https://privacy"));
    outside.closeConsentForm();
    EXPECT_EQ(world->timeScale, 1);
}

TEST_F(StartUp, TheTimeIsAskedForOnlyWithAnAddressAndANetwork) {
    Launch();
    EXPECT_THAT(outside.Take("web"), IsEmpty());
    settings.timeService = "https://time";
    // A proper answer, a number in place of the text, an array and something that is not JSON.
    // Each launch has to get through its answer, and each asks just once.
    for (const char* body : {R"({"dateTime":"2026-03-02T10:00:00.12"})", R"({"dateTime":3})", "[]", "<html>"}) {
        outside.webResponse = {true, body};
        Launch();
        EXPECT_THAT(outside.Take("web"), ElementsAre("web https://time/api/Time/current/zone?timeZone=UTC"));
    }
    // The address is still set, so only the missing network can hold the request back.
    outside.reachable = false;
    Launch();
    EXPECT_THAT(outside.Take("web"), IsEmpty());
}

}  // namespace
}  // namespace pup
