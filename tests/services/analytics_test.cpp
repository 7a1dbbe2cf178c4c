/*
 * Fixes the exact names and parameters under which the game reports its events. Each case makes
 * one report and compares what the two recording services received, since dashboards outside the
 * game depend on the spelling. The first service gets a single joined name, the second a name with
 * keyed values. The last cases cover what goes to the attribution and what is dropped when a
 * service is not ready.
 */
#include "services/launched.h"
#include "services/my_analytics.h"

namespace pup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using M = MyAnalytics;

class AnalyticsEvents : public Launched {
protected:
    // The token has to be in the settings before the launch. What the launch itself reports is
    // then thrown away, so each test starts with an empty record.
    AnalyticsEvents() {
        settings.firstOpenToken = "token";
        Launch();
        outside.Take();
    }
};

TEST_F(AnalyticsEvents, PlainEventsGoToBothServicesUnderOneName) {
    // The order of the rows matters for the two CheckingQuest calls: the first starts a normal
    // mission and the second an advance one. The milestone row goes through the signal of
    // DataController and so also proves that the analytics listen to it.
    const std::pair<Action, std::string> cases[] = {
        {[] { M::TIME_PLAYING("tenminuteplay"); }, "tenminuteplay"},
        {[] { DataController::ins->milestoneReached.Emit("threeminuteplay"); }, "threeminuteplay"},
        {[] { DataController::ins->CheckingQuest(); }, "start_mission_normal"},
        {[] { DataController::ins->CheckingQuest(); }, "start_mission_advance"},
        {M::SUM_PLAYER_COMMENT, "comment"},
        {M::SUM_COMPLETE_NORMAL_MISSION, "complete_mission_normal"},
        {M::SUM_COMPLETE_ADVANCE_MISSION, "complete_mission_advance"},
        {M::PLAYTIME, "play_kimuri"},
        {M::SUM_PLAYING_SESSION_ONE, "firstopensession_completeplay"},
        {M::SUM_START_LIVESTREAM, "startplay"},
        {M::SUM_START_LIVESTREAM_SESSION_ONE, "firstopensession_startplay"},
        {M::SUM_PLAYER_SHARING, "invitefriends"},
        {M::COMPLETE_DOGMART, "completedogmart"},
        {M::COMPLETE_DOGMARTXMAS, "completechristmas"},
        {M::STARTDELIVERY_DELIVERY, "startdelivery"},
        {M::CLICK_REMOVEDELIVERY_DELIVERY, "click_removedelivery"},
        {M::CLICK_ORDERDELIVERY_DELIVERY, "click_orderdelivery"},
        {M::COMPLETEDELIVERY_DELIVERY, "completedelivery"},
        {M::CLICKEXIT_DELIVERY, "click_Exitdelivery"},
    };
    for (const auto& [report, name] : cases) {
        report();
        // Taking the calls empties the record, so each row is compared with its own report alone,
        // and an additional call would fail it.
        EXPECT_THAT(outside.Take(), ElementsAre("first " + name, "second " + name));
    }
}

TEST_F(AnalyticsEvents, ValuesAreJoinedForTheFirstServiceAndKeyedForTheSecond) {
    // These bind sample values to a report so that it fits the table as an action without
    // arguments. The values contain a space on purpose.
    const auto one = [](auto report) -> Action { return [=] { report("a b"); }; };
    const auto two = [](auto report) -> Action { return [=] { report("a b", "c d"); }; };
    // Most rows keep the space, as in "passlevel_a b", while others remove it: the mart's "a b"
    // and "c d" become "mart_ab_cd". The second service receives the values in the same form as
    // the first, either way.
    const std::tuple<Action, std::string, std::string> cases[] = {
        {one(M::SUM_PASS_LEVEL), "passlevel_a b", "passlevel passlevel=a b"},
        {one(M::SUM_PASS_LEVEL_SESSION_ONE), "firstopensession_level_a b", "firstopensession_level level=a b"},
        {two(M::SELECTITEM), "numberitems_a b_c d", "numberitems_ class=a b option=c d"},
        {two(M::SELECT_FOOD_TYPE), "numberoffoods_a b_c d", "numberoffoods type=a b option=c d"},
        {one(M::GAMEPLAY_STEP), "done_a b", "done stepnumber=a b"},
        {one(M::CHECKSTEP_TUTORIAL), "checksteptutorial_a b", "checksteptutorial step=a b"},
        {one(M::BUY_FOOD_ITEM), "purchaseitems_a b", "purchaseitems option=a b"},
        {one(M::SUM_PURCHASED_DECOR), "purchaseshopdecor_a b", "purchaseshopdecor option=a b"},
        {two(M::SUM_EQUIPPED_DECOR), "equippedshopdecor_a b_c d", "equippedshopdecor class=a b option=c d"},
        {one(M::SUM_CLAIM_SPIRIT_REWARD), "claimspirit_a b", "claimspirit option=a b"},
        {two(M::BUY_ITEM_DOGMART), "mart_ab_cd", "mart name=ab option=cd"},
        {one(M::BUY_ITEM_DOGMART_TYPE_SHOP), "buybooth_ab", "buybooth option=ab"},
        {two(M::BUY_ITEM_DOGMARTXMAS), "martxm_ab_cd", "martxm name=ab option=cd"},
        {one(M::BUY_ITEM_DOGMARTXMAS_TYPE_SHOP), "martxm_ab", "martxm option=ab"},
        {one(M::CHECK_STEP_DOGMART), "stepdogmart_a b", "stepdogmart option=a b"},
        {one(M::CHECK_STEP_DOGMARTXMAS), "stepdogmartxm_a b", "stepdogmartxm option=a b"},
        {one(M::CLICK_ADDFOODDELIVERY_NAMEFOOD_DELIVERY), "click_addfooddl_ab", "click_addfooddl namefood=ab"},
        {one(M::CLICK_ADDFOODDELIVERY_NAMEFOOD_BUTNOTEC_DELIVERY), "click_addfooddlnec_ab",
         "click_addfooddlnec namefood=ab"},
        {one(M::FOODSTORE_DELIVERY), "foodstore_a b", "foodstore foodstore=a b"},
        {two(M::FOODELIVER_DELIVERY), "fooddelivery_a b_c d", "fooddelivery namefoodstore=a b indexInMenu=c d"},
        {one(M::STEPDELIVERY_DELIVERY), "stepdelivery_a b", "stepdelivery stepdelivery=a b"},
    };
    // Both columns are written without the service's name, which is put in front here.
    for (const auto& [report, first, second] : cases) {
        report();
        EXPECT_THAT(outside.Take(), ElementsAre("first " + first, "second " + second));
    }
}

TEST_F(AnalyticsEvents, VideosAreReportedByPlacementAndAggregate) {
    // With an empty second name only the placement is reported, and no advert line follows.
    M::SUM_VIDEO_SHOW_NAME("a", "");
    EXPECT_THAT(outside.Take(), ElementsAre("first rewarddisplay_a", "second rewarddisplay rewarddisplay=a"));
    // With a second name the display is reported for both, but the advert line is sent for the
    // second name only.
    M::SUM_VIDEO_SHOW_NAME("a", "b");
    EXPECT_THAT(outside.Take(),
                ElementsAre("first rewarddisplay_a", "second rewarddisplay rewarddisplay=a", "first rewarddisplay_b",
                            "second rewarddisplay rewarddisplay=b", "second advert b"));
    // A success differs from a display: here each of the two names gets its own advert line.
    M::SUM_VIDEO_SHOW_SUCCESS_NAME("a", "b");
    EXPECT_THAT(outside.Take(),
                ElementsAre("first rewardsucess_a", "second rewardsucess rewardsucces=a", "second advert a",
                            "first rewardsucess_b", "second rewardsucess rewardsucces=b", "second advert b"));
}

TEST_F(AnalyticsEvents, OnlyFirstRunClicksReachTheAttribution) {
    M::CLICK_BUTTON("Shop");
    // From the second session on a click is reported as click_ instead of firstopen_, and the
    // attribution hears nothing of it.
    Save().session = 2;
    M::CLICK_BUTTON("Back");
    // The attribution is sent with a frame's delay, so its line comes last although Shop was
    // clicked before Back.
    RunFrames(1);
    EXPECT_THAT(outside.Take(),
                ElementsAre("first firstopen_Shop", "second firstopen value_place=Shop", "first click_Back",
                            "second click value_place=Back", "attribution token value_place=Shop"));
}

TEST_F(AnalyticsEvents, AServiceThatIsNotReadyGetsNothing) {
    outside.secondAnalyticsReady = false;
    // The first service must still get its event when the second is not ready.
    M::SUM_VIDEO_SHOW_SUCCESS_NAME("a", "");
    EXPECT_THAT(outside.Take(), ElementsAre("first rewardsucess_a"));
    outside.secondAnalyticsReady = true;
    // Build leaves out the frames in which the analytics get ready, so this event comes too early.
    // The frames that follow show that it is dropped and not sent later.
    Build();
    M::PLAYTIME();
    RunFrames(kFramesToSettle);
    // Asks for the first service's calls only, because the launch makes calls of other kinds
    // during these frames.
    EXPECT_THAT(outside.Take("first"), IsEmpty());
}

}  // namespace
}  // namespace pup
