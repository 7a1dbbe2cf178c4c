// Quitting at any moment keeps what the player was shown to have won.
#include <fmt/core.h>

#include "bot/plays/menu.h"
#include "bot/sight.h"
#include "data/data_controller.h"
#include "data/save_text.h"
#include "frame/coin_claim.h"
#include "frame/order_card.h"
#include "frame/unit_parent.h"
#include "play/play_test.h"
#include "stage/level_up_panel.h"

namespace pup {
namespace {

constexpr float kSecondsBetweenQuits = 0.4f;

// True if at least one active node carries at least one of the given component types.
template <class... Kinds>
bool ShowsAny() {
    return !sight::ActiveNodes([](const Node& node) { return (node.Get<Kinds>() || ...); }).empty();
}

// Coins are in the air, an order's card comes in to pay it, or a prize waits to be collected.
bool ShowsWinnings() {
    // A card counts only while it pays, since one that merely shows an order is no win.
    const auto isPaying = [](const Node& node) {
        const auto* card = node.Get<OrderCard>();
        return card && card->isPaying;
    };
    return ShowsAny<CoinClaim, UnitParent>() || !sight::ActiveNodes(isPaying).empty() || Target("ClaimCoins").Place();
}

class QuittingTest : public PlayTest {
protected:
    // Gives what quitting would have left at moment after moment, from now until the condition no longer holds.
    std::vector<SaveData> QuitWhile(const Bot::Condition& lasts, const char* button) {
        // Sampling comes before waiting and tapping, so the first save is taken on the very frame
        // at which the caller stopped. The taps then move the game on, so that the condition can
        // end.
        std::vector<SaveData> saves;
        const auto sample = [&] {
            saves.push_back(SaveAfterQuitting());
            bot->Wait(kSecondsBetweenQuits);
            bot->TryTap(button);
        };
        // RepeatUntil needs a condition to stop at, hence the negation of the one that lasts.
        bot->RepeatUntil("the moment to pass", std::not_fn(lasts), sample);
        return saves;
    }

    // Plays until coins are shown as won. From that frame on, quitting must keep all that staying would bring.
    void ExpectNextWinKept(const std::string& script) {
        SCOPED_TRACE(script);
        int before = Save().level.playerMoney;
        // Refreshes the balance at every check until a win shows. What the script spends on the
        // way, such as food prices, therefore lowers the mark that the win has to beat.
        const auto hasWon = [&] {
            if (ShowsWinnings()) return true;
            before = Save().level.playerMoney;
            return false;
        };
        ASSERT_TRUE(bot->PlayUntil(hasWon, [&] { RunScript(script); }));
        // The script can be cut off in the middle of a gesture, with the finger still down.
        bot->Release();
        const std::vector<SaveData> saves = QuitWhile(ShowsWinnings, "ClaimCoins");
        EXPECT_GT(Save().level.playerMoney, before);
        // By now the coins have landed. With 500 before and 120 in the air, every save must
        // already have read 620, from the first sample on.
        for (const SaveData& save : saves) EXPECT_EQ(save.level.playerMoney, Save().level.playerMoney);
    }

    // Plays just until the button can be seen and leaves the tap to the caller. A failed ASSERT
    // leaves only this helper and not the test that called it.
    void PlayUpTo(const char* button, const std::string& script) {
        ASSERT_TRUE(bot->PlayUntil([&] { return Target(button).Place().has_value(); }, [&] { RunScript(script); }));
        bot->Release();
    }
};

TEST_F(QuittingTest, KeepsAStreamsOrderDonationAndReward) {
    LaunchHome(5, 2000);
    ExpectNextWinKept("play stream hamburger");
    PlayUpTo("ClaimDonation", "play on");
    // The claim is part of the script, so the balance before the tap is the mark to beat.
    ExpectNextWinKept("tap ClaimDonation\nwait 10");
    ExpectNextWinKept("play on");
    PlayUpTo("ClaimMultiplied", "play home\nplay stream");
    ExpectNextWinKept("tap ClaimMultiplied\nwait 10");
}

TEST_F(QuittingTest, KeepsALevelAndItsUnlocksFromTheFirstFrameOfTheLevelUp) {
    LaunchHome();
    // The first brings a dish, the second options.
    for (const int level : {1, 2}) {
        ASSERT_TRUE(bot->PlayUntil(ShowsAny<LevelUpPanel>, [&] { RunScript("play home\nplay stream"); }));
        // The taps on ToMenu close the panel, which ends the sampling and lets the next pass play
        // towards the next level.
        const std::vector<SaveData> saves = QuitWhile(ShowsAny<LevelUpPanel>, "ToMenu");
        for (const SaveData& save : saves) {
            // The game starts with dayCount 0, so the first level-up must store 1 and the second
            // 2, even in the first sample.
            EXPECT_EQ(save.level.dayCount, level);
            EXPECT_EQ(save.level.playerMoney, Save().level.playerMoney);
            for (const content::RewardType& reward : Content().levelRewardList.at(level).rewardType) {
                const SaveData::Food& dish = save.foodType.at(reward.foodType).foods.at(reward.food);
                EXPECT_NE(dish.foodState, SaveData::Food::kLocked) << reward.where;
                // A level of type Food unlocks the dish alone. The others also unlock one
                // ingredient, which is checked below.
                if (Content().levelRewardList[level].eType == ElementType::Food) continue;
                // The ingredients of tea are kept in the save's own steps, those of other dishes
                // within the dish.
                const auto& steps = reward.rewardType == Reward::tea ? save.steps : dish.foodInfos;
                EXPECT_NE(steps.at(reward.type).mats.at(reward.index).ingredientState, SaveData::Mat::kLocked)
                    << reward.where;
            }
        }
    }
}

TEST_F(QuittingTest, KeepsAStreamsStepOfTheMissionsAndOfTheDayBarFromTheMomentItsCoinsAreClaimed) {
    // Level 3 takes two streams: the first fills half of its bar, the second raises the level.
    for (const int scale : {0, 1}) {
        SCOPED_TRACE(scale);
        PrepareSave(fmt::format(R"({{"session": 1, "level": {{"dayCount": 2, "scale": {}}}}})", scale));
        PlayHome(Launch());
        // Called with 1 before the stream to get the expected steps, and with 0 after the relaunch
        // to read the stored ones.
        const auto steps = [](int added) {
            std::vector<int> steps;
            for (const SaveData::StepMission& mission : Save().mission.missions) steps.push_back(mission.step + added);
            return steps;
        };
        const std::vector<int> stepped = steps(1);
        // Two empty lists would compare as equal and prove nothing.
        ASSERT_FALSE(stepped.empty());

        PlayUpTo("ClaimPlain", "play stream");
        bot->Tap("ClaimPlain");
        bot->Wait(0.2f);
        ASSERT_TRUE(ShowsAny<CoinClaim>()) << "the coins are still in the air";
        // Quits while the coins fly, so the values below can come only from what was stored by
        // then.
        Relaunch();
        const bool levelsUp = scale == 1;
        EXPECT_EQ(Save().level.dayCount, levelsUp ? 3 : 2);
        EXPECT_EQ(Save().level.scale, levelsUp ? 0 : 1);
        EXPECT_EQ(Save().boolValue.activHintDelivery, levelsUp);
        EXPECT_EQ(steps(0), stepped);
        // Ends this run before the next pass puts its own save into the same folder.
        Quit();
    }
}

TEST_F(QuittingTest, KeepsWhatAMealPaysBackAndItsEndReward) {
    LaunchHome(5, 20000);
    for (const char* mode : {"mart", "noel-mart", "delivery"}) {
        ExpectNextWinKept(fmt::format("play {}", mode));
        PlayUpTo("EndVideo", "play on");
        // Coins still in the air from the meal would count as the next win at once, before
        // EndVideo is even tapped.
        bot->WaitUntil("the last coins to land", std::not_fn(ShowsWinnings));
        ExpectNextWinKept("tap EndVideo\nwait 10");
    }
}

TEST_F(QuittingTest, KeepsTheMenusPrizes) {
    // One mission step, one invited friend and a chosen sixth decor entry make the mission, the
    // first tier and the spirit claimable from the start.
    PrepareSave(R"({"session": 1, "oldDay": "03/02/2026 00:00:00", "mission": {"missions": [{"step": 1}]},
                    "friendRecommend": {"friendCount": 1}, "shopDataDecor": [{}, {}, {}, {}, {}, {"elementSelect": 0}]})");
    Launch();
    for (const char* way :
         {"tap Bonus\nuntil CloseBonus\ntap ClaimBonus", "tap Wheel\nuntil CloseWheel\ntap Spin",
          "tap Missions\nuntil CloseMissions\ntap ClaimMission", "tap Invite\nuntil Share\ntap ClaimTier0",
          "tap ClaimSpirit", "tap Settings\nwait 1\ntap GroupLink"}) {
        // Each way begins at the home menu, and its final wait leaves time for the win to show
        // while the script still runs.
        ExpectNextWinKept(fmt::format("play home\n{}\nwait 10", way));
    }
}

}  // namespace
}  // namespace pup
