/*
 * Takes a DataController through launches, focus changes and clock steps in a small game, and
 * checks the save record, the parameters and the text kept in preferences. A launch reads the
 * stored text and fits the record to the content tables; losing focus writes the record back.
 * Tests change the record, the tables or the clock between those two steps, and Relaunch joins
 * them to play the next session. Changes made to the record in memory therefore reach a later
 * launch only by way of a focus loss.
 */
#include <cmath>
#include <set>

#include "data/save_text.h"
#include "fakes/small_game.h"

namespace pup {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Picks one int member out of each element through a pointer to member, so a whole column can be
// compared at once.
template <class List, class Member>
std::vector<int> Column(const List& list, Member member) {
    std::vector<int> values;
    for (const auto& element : list) values.push_back(element.*member);
    return values;
}

class DataControllerTest : public SmallGame {
protected:
    // The controller gets one frame to start up before a test looks at it.
    DataController& Launch() {
        Restart();
        auto& data = world->SceneRoot().AddChild("Data").Add<DataController>(tables);
        RunFrames(1);
        return data;
    }

    // The text has to be in place before the launch, because that is when it is read.
    DataController& LaunchFrom(const std::string& text) {
        preferences.stored["savegamedata"] = text;
        return Launch();
    }

    // The running controller has to lose focus first, or the next launch would read the older
    // text.
    DataController& Relaunch() {
        DataController::ins->OnApplicationFocus(false);
        return Launch();
    }

    std::vector<int> Owned(int category) {
        return Column(Save().shopDataDecor[category].eLementDataDecorSaves,
                      &SaveData::ELementDataDecorSave::elementState);
    }
    // One choice per category. A new save has -1 in categories 1 and 5 and 0 in the others.
    std::vector<int> Equipped() { return Column(Save().shopDataDecor, &SaveData::ShopDataDecorSave::elementSelect); }
};

TEST_F(DataControllerTest, AFirstLaunchFitsANewSaveToTheContent) {
    LaunchFrom("[]");
    EXPECT_EQ(Save().session, 1);
    EXPECT_EQ(params->activeShowHint, 0);
    EXPECT_EQ(params->activeShowHintMenu, 0);
    EXPECT_THAT(Equipped(), ElementsAre(0, -1, 0, 0, 0, -1));
    EXPECT_THAT(Owned(decor::kTable), ElementsAre(1, 1, 0));
    EXPECT_THAT(Owned(decor::kSpirit), ElementsAre(0, 1, 0));
    // These lists are empty in a bare record and take their lengths from the content tables at
    // launch, so their sizes are checked along with their values.
    const std::string text = WriteSaveText(Save());
    for (const char* part :
         {R"("gainRewardSharing":[false,false,false])",
          R"("missions":[{"name":null,"step":0,"finishMission":0},{"name":null,"step":0,"finishMission":0}])",
          R"({"name":"Meals","foods":[{"name":"Burger","unLock":false,"foodState":1,)",
          R"("foodInfos":[{"mats":[{"ingredientState":3,"isOwned":false},{"ingredientState":0,"isOwned":false}]}])",
          R"("timePlay":[false,false,false,false,false])", R"([{"timCount":0.0},{"timCount":0.0},{"timCount":0.0}])",
          R"("dogMart":{"indexShop":[0,0],"notifiaction":[1,1],"timeCountShop":[21600.0,21600.0]})",
          R"("dogMartNoel":{"indexShop":[0],)"}) {
        EXPECT_THAT(text, HasSubstr(part));
    }
    EXPECT_THAT(outside.Take("notice"),
                ElementsAre("notice permission android.permission.POST_NOTIFICATIONS",
                            "notice channel default_channel, Default Channel, 3, Generic Notifications_"));
    // The empty list counts as having no save, so no copy of it is put aside as happens with
    // unreadable text.
    EXPECT_EQ(preferences.stored.size(), 1u);
}

TEST_F(DataControllerTest, ProgressIsStoredOnFocusLossAndSurvivesChangedContent) {
    // Neither the launch nor gaining focus stores anything.
    Launch().OnApplicationFocus(true);
    EXPECT_THAT(preferences.stored, IsEmpty());
    Save().level.playerMoney = 77;
    // This name does not survive: the relaunch is expected to bring back Doggo, the name in a new
    // record.
    Save().name.playerName = "Doggy";
    Save().steps[0].mats[0].ingredientState = 2;
    Save().shopDataDecor[decor::kTable] = {{{0}, {0}, {1}}, 2};
    // From here on the content moves away from the save: one more table that is free, a new
    // starting state for a mat and one shop entry less.
    tables.inputData.shopDecorData[decor::kTable].decorTypes.push_back({.elementShopType = State::free});
    tables.inputData.steps[0].mats[1].ingredientState = 1;
    tables.martData.timeFoods.pop_back();

    Relaunch();
    EXPECT_EQ(Save().session, 2);
    EXPECT_EQ(params->activeShowHint, DataParam::kHintsOff);
    EXPECT_EQ(Save().level.playerMoney, 77);
    EXPECT_EQ(Save().name.playerName, "Doggo");
    EXPECT_THAT(Column(Save().steps[0].mats, &SaveData::Mat::ingredientState), ElementsAre(2, 1));
    // The three saved states stay as they were, and the added free table arrives with state 1.
    EXPECT_THAT(Owned(decor::kTable), ElementsAre(0, 0, 1, 1));
    EXPECT_THAT(Equipped(), ElementsAre(0, -1, 0, 2, 0, -1));
    EXPECT_EQ(Save().dogMart.timeCountShop.size(), 1u);
}

TEST_F(DataControllerTest, SavedIndicesAreBroughtIntoRange) {
    // An index out of range falls back to the value a new save has in that category: the 3 in
    // category 0 becomes 0, in category 1 it becomes -1, and the -1 in category 2 becomes 0.
    LaunchFrom(R"({"level":{"dayCount":99},"dogMart":{"indexShop":[7,1],"notifiaction":[2,2,2],"timeCountShop":[5]},)"
               R"("shopDataDecor":[{"elementSelect":3},{"elementSelect":3},{"elementSelect":-1},{},{},)"
               R"({"elementSelect":-9}]})");
    EXPECT_EQ(Save().level.dayCount, 3);
    EXPECT_THAT(Equipped(), ElementsAre(0, -1, 0, 0, 0, -1));
    // The 7 is no valid shop index and becomes 0, the surplus third notifiaction is cut off, and
    // the missing second time is filled in with 21600.
    EXPECT_THAT(WriteSaveText(Save()), HasSubstr(R"([0,1],"notifiaction":[2,2],"timeCountShop":[5.0,21600.0])"));

    // CheckingQuest chooses from the levels reached, so it has to cope with the corrected day
    // count too.
    LaunchFrom(R"({"level":{"dayCount":-4}})").CheckingQuest();
    EXPECT_EQ(Save().level.dayCount, 0);
}

TEST_F(DataControllerTest, AnUnreadableSaveIsKeptBeforeItIsReplaced) {
    testing::internal::CaptureStderr();
    LaunchFrom("{first");
    // Nothing has been stored since, so this launch meets the same text again. It must not make a
    // second copy of it: the three entries counted at the end are the save and two different
    // copies.
    Launch();
    LaunchFrom(R"({"level":{"playerMoney":5},"steps":0})");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("savegamedata.unreadable.2"));
    // An unreadable record is dropped whole. The money of 5 is not rescued, and the old text stays
    // in place until the record is next stored.
    EXPECT_EQ(Save().level.playerMoney, 0);
    EXPECT_THAT(preferences.stored["savegamedata"], HasSubstr(R"("steps":0)"));

    Relaunch();
    EXPECT_EQ(Save().session, 2);
    EXPECT_EQ(preferences.stored.size(), 3u);
    EXPECT_EQ(preferences.stored["savegamedata.unreadable"], "{first");
    EXPECT_THAT(preferences.stored["savegamedata.unreadable.2"], HasSubstr(R"("steps":0)"));
}

TEST_F(DataControllerTest, AnUnreadableSaveStaysWhileItsCopyCannotBeStored) {
    // With flushes failing, the copy cannot be made to last, so the focus loss must not write over
    // the only text there is.
    preferences.failFlushes = true;
    LaunchFrom("{broken").OnApplicationFocus(false);
    EXPECT_EQ(preferences.Get("savegamedata"), "{broken");
    preferences.failFlushes = false;
    // The focus loss inside Relaunch can store again, so the launch after it reads session 1 and
    // counts on to 2.
    Relaunch();
    EXPECT_EQ(Save().session, 2);
    EXPECT_EQ(preferences.stored["savegamedata.unreadable"], "{broken");
}

TEST_F(DataControllerTest, ARecordThatCannotBeWrittenLeavesTheLastGoodText) {
    DataController& data = Launch();
    // NaN comes first, while nothing is stored yet, and must leave it so. Then 5.0 is stored, and
    // infinity must not replace it.
    for (const double seconds : {double(NAN), 5.0, double(INFINITY)}) {
        Save().spiritRewardTimeCounts[0].timCount = seconds;
        data.OnApplicationFocus(false);
        EXPECT_EQ(preferences.stored.empty(), std::isnan(seconds));
    }
    EXPECT_THAT(preferences.stored["savegamedata"], HasSubstr(R"("timCount":5.0)"));
}

TEST_F(DataControllerTest, AnyOtherDayResetsTheDailyState) {
    Launch();
    // The steps add up: 13 hours stay within the day, one more passes midnight, and 24 back land
    // on an earlier day. A clock set back counts as another day too.
    for (const auto& [hours, resets] : {std::pair{13, false}, {1, true}, {-24, true}}) {
        Save().boolValue.luckySpinDaily = false;
        Save().boolValue.pushedNotceDL = true;
        Save().dogStarveIndexAnim = 3;
        Save().mission.missions[1] = {"Stream", 4, 2};
        clock.Advance(hours * 3600);
        Relaunch();
        const SaveData::BoolValue& flags = Save().boolValue;
        const SaveData::StepMission& mission = Save().mission.missions[1];
        // Each entry is phrased to be true after a reset and false without one, so a single
        // matcher covers both outcomes.
        EXPECT_THAT(
            (std::vector<bool>{params->resetDay, flags.luckySpinDaily, !flags.pushedNotice, !flags.pushedNotceDL,
                               !Save().dogStarveIndexAnim, !mission.step, !mission.finishMission}),
            testing::Each(resets))
            << hours;
        // A reset clears the mission's progress but keeps which mission it is.
        EXPECT_EQ(mission.name, "Stream");
    }
}

TEST_F(DataControllerTest, TestSwitchesApplyAtLaunch) {
    settings.testAPK = settings.resetMission = settings.time = true;
    const DataController& data = LaunchFrom(R"({"oldDay":"03/06/2026 00:00:00","mission":{"missions":[{"step":3}]}})");
    EXPECT_EQ(Save().level.playerMoney, 10'000'000);
    EXPECT_THAT(data.levelExpRequire, testing::Each(1));
    EXPECT_EQ(Save().mission.missions[0].step, 0);
    EXPECT_FALSE(data.IsCallPending("CheckPlayTime"));
}

TEST_F(DataControllerTest, EachMilestoneIsReachedOncePerSave) {
    Calls reached;
    // A launch makes a new controller, so the listener has to be connected again each time. The
    // frames that follow must add up to at least a minute, which takes a break of 4 minutes to the
    // fifth and one of 14 to the fifteenth.
    const auto playAfterABreakOf = [&](DataController& data, int minutes) {
        data.milestoneReached.Connect([&](const std::string& name) { reached.push_back(name); });
        clock.Advance(minutes * 60);
        RunFrames(610);
    };
    playAfterABreakOf(Launch(), 4);
    EXPECT_THAT(std::exchange(reached, {}), ElementsAre("threeminuteplay", "fiveminuteplay"));
    // Three and five minutes go by in this session as well, but they were stored as reached and
    // are not announced again.
    playAfterABreakOf(Relaunch(), 14);
    EXPECT_THAT(reached, ElementsAre("sevenminuteplay", "tenminuteplay", "fifteenminuteplay"));
    // Once the last milestone is reached, the check stops asking to be called again.
    EXPECT_FALSE(DataController::ins->IsCallPending("CheckPlayTime"));
}

TEST_F(DataControllerTest, OrdersAlternateAndANormalOneAsksForNoDish) {
    // The added teas must not change the order: milk is expected in every round.
    tables.inputData.levels[1].elements.resize(9, {.nameOrrigin = "other", .elementType = GamePlayState::makeTea});
    DataController& data = Launch();
    // A new record starts with a questCount of 1, so the first check turns it to 0, a normal
    // order, and the next ones go on switching between 1 and 0.
    for (const bool advance : {false, true, false}) {
        // The reference is bound to the flag itself, so the check below sees that CheckingQuest
        // has cleared it.
        const bool& done = data.inputData.questStrings[advance].gameplayQuest[0].isQuestDone = true;
        data.CheckingQuest();
        EXPECT_EQ(Save().questCount, advance);
        EXPECT_FALSE(done);
        EXPECT_EQ(std::tuple(params->reward, params->nameTea, params->rewardSpr, params->elementQuestIndex),
                  std::tuple("milk", "Milk", "tea/milk", 3));
        EXPECT_EQ(params->rewardAdvance, advance ? "bun" : "");
    }
    // The last round was a normal order, yet the details of the dish from the round before are
    // still there. An empty rewardAdvance is what says that no dish is wanted.
    EXPECT_EQ(std::tuple(params->nameBurger, params->secondFoodState, params->elementQuestAdvIndex, params->viewerName),
              std::tuple("Bun", GamePlayState::makeHamburger, 1, "Ada"));
}

TEST_F(DataControllerTest, OrdersComeFromTheLevelsReached) {
    DataController& data = Launch();
    // The empty string comes from normal orders, which leave rewardAdvance empty. The range does
    // not simply grow: bun is missing at level 1 and back at level 2.
    const std::set<std::string> expected[] = {
        {"", "milk", "bun"}, {"", "milk", "mint", "olive"}, {"", "milk", "mint", "bun", "olive"}};
    for (int level = 0; level < 3; ++level) {
        Save().level.dayCount = level;
        // The choice of orders has to be loaded again after the day count changes.
        data.LoadMissionGamePLay();
        std::set<std::string> ordered;
        // Half of the 60 draws are normal orders and half advanced, enough for the set to gather
        // everything a level offers.
        for (int draw = 0; draw < 60; ++draw) {
            data.CheckingQuest();
            ordered.insert({params->reward, params->rewardAdvance});
        }
        EXPECT_EQ(ordered, expected[level]);
    }
}

TEST_F(DataControllerTest, TheShopShowsSpiritsSecondAndChristmasFirst) {
    for (const bool xmas : {false, true}) {
        DataController& data = Launch();
        // The flag has to be set before CallGDPR for the order below to reflect it.
        params->remote.xmas = xmas;
        data.CallGDPR();
        // Category 5 moves up to second place and the others keep their order, so category 2 now
        // sits at position 3.
        EXPECT_THAT(Column(data.shopDecoreSauKhiSX, &content::ShopDecorData::indexDecoreData),
                    ElementsAre(0, 5, 1, 2, 3, 4));
        EXPECT_EQ(data.shopDecoreSauKhiSX[3].decorTypes[0].indexDecor, xmas ? 2 : 0);
        // The content's own table must stay unsorted, as saved indices refer to its order.
        EXPECT_EQ(Content().shopDecorData[2].decorTypes[0].indexDecor, 0);
    }
}

TEST_F(DataControllerTest, SignInToggles) {
    // The id has to be set before the launch, which already configures the sign-in with it.
    settings.webClientId = "id";
    DataController& data = Launch();
    EXPECT_THAT(outside.Take("sign-in"), ElementsAre("sign-in configure id token=true email=false"));
    std::vector<bool> changes;
    data.signInChanged.Connect([&](bool signedIn) { changes.push_back(signedIn); });
    for (const auto result : {SignIn::Result::Cancelled, SignIn::Result::Faulted, SignIn::Result::SignedIn}) {
        outside.signInResult = result;
        data.OnSignIn();
        EXPECT_THAT(outside.Take(), ElementsAre("sign-in configure id token=true email=true"));
        // The result is taken in during the next frame, not within OnSignIn.
        RunFrames(1);
        EXPECT_EQ(Save().boolValue.siginGG, result == SignIn::Result::SignedIn);
        // An attempt that fails is followed by a sign-out, one that succeeds is not.
        EXPECT_EQ(outside.Take("sign-in out").empty(), Save().boolValue.siginGG);
    }
    data.OnSignIn();
    EXPECT_THAT(outside.Take(), ElementsAre("sign-in out"));
    EXPECT_FALSE(Save().boolValue.siginGG);
    // The two failed attempts announce nothing, as the state did not change.
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(DataControllerTest, GetRandomSharesOneCursor) {
    DataController& data = Launch();
    const std::vector<int> three{10, 11, 12};
    const std::vector<int> two{20, 21};
    // The cursor moves on before each pick: 1 and 2 in the first list. The 3 is past the end of
    // the shorter list and goes back to 0, which gives 20 and then 21. The braces guarantee that
    // the calls run from left to right.
    const std::vector picks{data.GetRandom(three), data.GetRandom(three), data.GetRandom(two), data.GetRandom(two)};
    EXPECT_THAT(picks, ElementsAre(11, 12, 20, 21));
}

TEST_F(DataControllerTest, TheFirstCopyOutlivesItsSceneAndALaterOneGoes) {
    DataController& first = Launch();
    // The second copy finds the first still alive and is gone after one frame, which the Ref shows
    // by turning false.
    const Ref later = world->ReplaceSceneRoot("Next").AddChild("Data").Add<DataController>(tables);
    RunFrames(1);
    EXPECT_FALSE(later);
    EXPECT_EQ(DataController::ins.Get(), &first);
}

}  // namespace
}  // namespace pup
