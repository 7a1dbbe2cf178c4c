/*
 * Works the home menu's popups through the bot and checks what they pay, show and store: bonus,
 * wheel, missions, invitations, player name and debug panel. Payments are measured as the change
 * of the saved balance around a tap. State that would take long to reach is written into the save
 * before launching, and the passing of time comes from relaunching some hours later.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "bot/plays/menu.h"
#include "bot/sight.h"
#include "data/data_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/text/text.h"
#include "menu/bonus_clock.h"
#include "menu/menu_controller.h"
#include "menu/popups/lucky_spin.h"
#include "menu/spirit_property.h"
#include "play/play_test.h"

namespace pup {
namespace {

constexpr float kCoinFlightSeconds = 4;
// The decor element that claiming the last invitation tier selects. At home it appears with the
// skin "twinkle".
constexpr int kSpecialSpirit = 3;

int Coins() {
    return Save().level.playerMoney;
}

// Gives the nodes themselves, so that tests can count them or choose one by index.
std::vector<const Node*> Shown(std::string_view name) {
    return sight::ActiveNodes([name](const Node& node) { return node.name == name; });
}

class RewardPopups : public PlayTest {
protected:
    // A returning player whose save also has these members.
    void LaunchWith(const std::string& members) {
        PrepareSave(fmt::format(R"({{"session": 1, {}}})", members));
        PlayHome(Launch());
    }

    // Gives the coins that it brings.
    int TapAndCount(const Target& target) {
        const int before = Coins();
        bot->Tap(target);
        bot->Wait(kCoinFlightSeconds);
        return Coins() - before;
    }

    // Where the button is, whatever lies over it.
    static Target PlaceOf(std::string_view button, size_t index = 0) {
        return Target::Pixel(sight::MiddleOf(*Shown(button).at(index)));
    }

    static bool HasMissionsBadge() { return Menu().notification[MenuController::kMissionsBadge]->IsActive(); }
};

TEST_F(RewardPopups, TheBonusPaysForAWholeVideoAndThenWaitsOnTheWallClock) {
    LaunchHome();
    RunScript("tap Bonus\ntap ClaimBonus\nuntil SkipVideo");
    bot->SkipVideo();
    RunScript("tap ClaimBonus\nuntil SkipVideo");
    // The skipped video brought nothing, and the second one has only just begun.
    EXPECT_EQ(Coins(), 0);
    bot->WatchVideo();
    EXPECT_EQ(TapAndCount("ClaimCoins"), 500);

    const BonusClock& menuClock = *Menu().bonusClock;
    EXPECT_FALSE(bot->CanPress("ClaimBonus"));
    EXPECT_FALSE(menuClock.notiBonusTimeDone->IsActive());
    EXPECT_TRUE(menuClock.clockTime->text.starts_with("14:")) << menuClock.clockTime->text;
    // The same time stands twice on the screen, once in the popup and once on the menu.
    EXPECT_EQ(std::ranges::count(sight::VisibleTexts(), menuClock.clockTime->text), 2);

    // 0.24 hours are 14.4 minutes, a little less than the clock still showed. The claim is
    // therefore closed on return and opens while the popup is being watched.
    PlayHome(Relaunch(0.24));
    RunScript("tap Bonus\nuntil CloseBonus");
    EXPECT_FALSE(bot->CanPress("ClaimBonus"));
    bot->WaitFor("ClaimBonus");
    EXPECT_TRUE(Menu().bonusClock->notiBonusTimeDone->IsActive());
}

TEST(LuckyWheel, ASectorEndsWithItsUpperEdge) {
    // Sectors are 60 degrees wide and meet at 30, 90, 150 and so on, each edge belonging to the
    // sector below it: 30 gives 8000 and 30.1 gives 1200. Exactly 0 gives no prize. Other angles
    // wrap round: -60 is 300 and gives 4000, 780 is 60 and gives 1200.
    const std::pair<float, int> cases[] = {{0, 0},         {0.1f, 8000}, {30, 8000},  {30.1f, 1200}, {90, 1200},
                                           {90.1f, 3500},  {150, 3500},  {210, 2200}, {270, 5800},   {330, 4000},
                                           {330.1f, 8000}, {-60, 4000},  {780, 1200}};
    for (const auto& [degrees, coins] : cases) EXPECT_EQ(LuckySpin::PrizeAt(degrees), coins) << degrees;
}

TEST_F(RewardPopups, TheWheelPaysWhatStandsUnderItsPointer) {
    LaunchHome();
    std::set<int> prizes;
    // Enough spins for each prize to come up at least once, which the size of the set confirms at
    // the end.
    for (int spin = 0; spin < 24; ++spin) {
        RunScript("tap Wheel\ntap Spin");
        const double start = bot->Elapsed();
        EXPECT_FALSE(bot->CanPress("Spin") || bot->CanPress("CloseWheel"));
        bot->WaitFor("ClaimCoins");
        // Allows 3.65 to 4.65 seconds from the tap to the prize.
        EXPECT_NEAR(bot->Elapsed() - start, 3.65 + 0.5, 0.5);

        const auto amounts = Shown("SectorPrize");
        // The pointer is at the top of the wheel, so the amount with the greatest height is the
        // one that must be paid.
        const Node* top = std::ranges::max(amounts, {}, [](const Node* node) { return node->WorldPosition().y; });
        const int painted = std::stoi(top->Get<Text>()->text);
        EXPECT_EQ(TapAndCount("ClaimCoins"), painted);
        prizes.insert(painted);
        bot->Tap("CloseWheel");
    }
    EXPECT_EQ(prizes.size(), LuckySpin::kPrizes.size());
    EXPECT_FALSE(Save().boolValue.luckySpinDaily);
}

TEST_F(RewardPopups, AMissionPaysOnceAndKeepsTheBadgeUntilThen) {
    LaunchWith(R"("oldDay": "03/02/2026 00:00:00", "mission": {"missions": [{"step": 2}, {"step": 2}]})");
    RunScript("tap Missions\nuntil CloseMissions");
    // Both missions have two steps. The first needs only one and its display stops at 1/1, while
    // the second needs three.
    EXPECT_TRUE(sight::ShowsText("1/1") && sight::ShowsText("2/3"));
    // Index 1 is the unfinished mission, whose claim must not pay.
    EXPECT_EQ(TapAndCount(PlaceOf("ClaimMission", 1)), 0);
    bot->Tap("CloseMissions");
    EXPECT_TRUE(HasMissionsBadge());

    PlayHome(Relaunch());
    // The finished mission is still unclaimed, so its badge has to survive the restart.
    EXPECT_TRUE(HasMissionsBadge());
    bot->Tap("Missions");
    bot->WaitFor("CloseMissions");
    EXPECT_EQ(TapAndCount("ClaimMission"), Content().misionInfos[0].money);
    RunScript("tap CloseMissions\nuntil Missions");
    EXPECT_FALSE(HasMissionsBadge());
    RunScript("tap Missions\nuntil CloseMissions");
    EXPECT_EQ(Shown("Mission").size(), Content().misionInfos.size());
    EXPECT_EQ(TapAndCount(PlaceOf("ClaimMission")), 0);
}

TEST_F(RewardPopups, MissionsComeRoundAgainOnTheNextDay) {
    LaunchHome();
    for (int day = 0; day < 2; ++day) {
        SCOPED_TRACE(day);
        RunScript("tap Missions\nuntil CloseMissions");
        // On the second pass this shows that yesterday's progress and claim are gone.
        EXPECT_TRUE(sight::ShowsText("0/1") && sight::ShowsText("0/3"));
        EXPECT_FALSE(HasMissionsBadge());
        // One stream is enough to finish the first mission, which turns the badge on.
        RunScript("play stream\nplay home");
        EXPECT_TRUE(HasMissionsBadge());
        RunScript("tap Missions\nuntil CloseMissions");
        EXPECT_EQ(TapAndCount("ClaimMission"), Content().misionInfos[0].money);
        PlayHome(Relaunch(24));
    }
}

TEST_F(RewardPopups, OnlyCompletedSharesCountAndEachTierPaysOnce) {
    LaunchHome();
    RunScript("tap Invite\ntap Share\nwait 0.5\ntap ShareNo\nuntil Share");
    // A share answered with No counts for nothing, so even the tier for one friend stays closed.
    EXPECT_EQ(TapAndCount(PlaceOf("ClaimTier0")), 0);
    for (int share = 0; share < 3; ++share) RunScript("tap Share\nwait 0.5\ntap ShareYes\nwait 0.5");
    // The tiers need 1, 3 and 5 friends. Three shares fill the first two, and the first one's
    // count stops at its goal.
    for (const char* text : {"Friends invited: 3", "1/1", "3/3", "3/5"}) EXPECT_TRUE(sight::ShowsText(text)) << text;

    EXPECT_EQ(TapAndCount("ClaimTier1"), Content().friendRecommends[1].rewardCoin);
    EXPECT_EQ(TapAndCount(PlaceOf("ClaimTier1")), 0);
    bot->Tap(PlaceOf("ClaimTier2"));
    // The second tier alone was collected: the first was never claimed after it was reached, and
    // the third is two friends short.
    EXPECT_EQ(Save().friendRecommend.gainRewardSharing, (std::vector{false, true, false}));

    RunScript("tap InvitationHelp\ntap GuideDone\ntap Invite\nuntil Share");
    EXPECT_TRUE(sight::ShowsText("Friends invited: 3"));
    // Opening the popup a second time must not add the number to the text once more.
    EXPECT_FALSE(sight::ShowsText("3 3"));
}

TEST_F(RewardPopups, TheLastTierBringsItsSpiritAndCertificate) {
    LaunchWith(R"("friendRecommend": {"friendCount": 5})");
    RunScript("tap Invite\nuntil Share\ntap ClaimTier2\nuntil Close");
    EXPECT_EQ(Menu().spiritProperty->spirit->Skins().front(), "twinkle");
    EXPECT_TRUE(Menu().spiritProperty->spirit->node.IsActiveInHierarchy());
}

TEST_F(RewardPopups, ASpiritClaimedInAnotherSceneWaitsAtHome) {
    LaunchWith(R"("friendRecommend": {"friendCount": 5})");
    EnterStream(*bot);
    // The claim is made from the stream's settings, so there the spirit is only stored, and it
    // appears after the return home.
    RunScript("tap Settings\ntap Invite\nuntil Share\ntap ClaimTier2\ntap CloseInvitation");
    EXPECT_EQ(Save().shopDataDecor[decor::kSpirit].elementSelect, kSpecialSpirit);
    RunScript("tap Settings\ntap BackHome\nuntil StartLive");
    EXPECT_EQ(Menu().spiritProperty->spirit->Skins().front(), "twinkle");
}

TEST_F(RewardPopups, ANameHasAtMostEightCodeUnits) {
    // The count is in UTF-16 units: "Éléonore" has eight although it takes ten bytes in UTF-8, and
    // the emoji takes two, which brings its name to nine. Tags count as plain characters and are
    // shown as typed.
    const std::pair<std::string, bool> cases[] = {{"Biscuits", true}, {"Biscuits!", false},
                                                  {"Éléonore", true}, {"Biscuit\U0001F436", false},
                                                  {"<b>Rex", true},   {"", true}};
    LaunchHome();
    for (const auto& [name, fits] : cases) {
        SCOPED_TRACE(name);
        const std::string before = Save().name.playerName;
        RunScript("tap Profile\nuntil SaveName\ntap NameField");
        // Counts bytes, which are never fewer than the characters, so the field is surely empty
        // afterwards.
        for (size_t erased = 0; erased < before.size(); ++erased) bot->PressKey(Key::Backspace);
        bot->Type(name);
        bot->Tap("SaveName");
        EXPECT_EQ(Save().name.playerName, fits ? name : before);
        EXPECT_EQ(Shown("NameWarning").empty(), fits);
        if (fits) {
            EXPECT_TRUE(sight::ShowsText(name));
            continue;
        }
        // The warning goes away by itself within this time.
        bot->Wait(3.1f);
        EXPECT_TRUE(Shown("NameWarning").empty());
        bot->Tap("CloseName");
    }
}

TEST_F(RewardPopups, TheDebugPanelNeedsItsSwitchAndUnlocksOnlyWhenAsked) {
    LaunchHome();
    EXPECT_TRUE(Shown("Hack").empty());
    Set("hack=true");
    PlayHome(Relaunch());
    // References into the save, so the same names read the state before and after HackEverything.
    // They are bound after the relaunch, as the save is loaded anew there.
    const int& lastDish = Save().foodType.back().foods.back().foodState;
    const int& lastDog = Save().shopDataDecor[decor::kDogSkin].eLementDataDecorSaves.back().elementState;

    RunScript("tap Hack\ntap HackCoins\ntap HackLevel");
    EXPECT_TRUE(sight::ShowsText("20000") && Coins() == 20000);
    // The highest level is reached, yet the mart's door, the last dish and the last dog are still
    // as they were.
    EXPECT_EQ(Save().level.dayCount + 1, std::ssize(DataController::ins->levelExpRequire));
    EXPECT_EQ(Save().buttonMenu.openDogmart, 0);
    EXPECT_EQ(lastDish + lastDog, 0);

    RunScript("tap HackEverything\ntap Hack");
    EXPECT_EQ(lastDish, SaveData::Food::kUnlocked);
    EXPECT_EQ(lastDog, SaveData::ELementDataDecorSave::kOwned);
    EXPECT_EQ(Save().steps.back().mats.back().ingredientState, SaveData::Mat::kOwned);
    // The second tap on Hack has closed the panel.
    EXPECT_FALSE(bot->CanPress("HackCoins"));
}

}  // namespace
}  // namespace pup
