// A game that loses the focus and is then killed in the background keeps what quitting at that moment would.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

#include "bot/plays/menu.h"
#include "bot/sight.h"
#include "data/data_controller.h"
#include "data/save_text.h"
#include "engine/text/text.h"
#include "frame/coin_claim.h"
#include "frame/loading_panel.h"
#include "frame/order_card.h"
#include "frame/popup_property.h"
#include "frame/scene_names.h"
#include "play/play_test.h"

namespace pup {
namespace {

// What a save holds of the coins and of the streams played.
struct Progress {
    int coins = 0;
    int level = 0;
    int scale = 0;
    std::vector<int> missionSteps;

    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* out) {
    *out << fmt::format("{} coins, level index {}, scale {}, mission steps {}", progress.coins, progress.level,
                        progress.scale, progress.missionSteps);
}

Progress ProgressOf(const SaveData& save) {
    Progress progress{save.level.playerMoney, save.level.dayCount, save.level.scale, {}};
    for (const SaveData::StepMission& mission : save.mission.missions) progress.missionSteps.push_back(mission.step);
    return progress;
}

Bot::Condition Pressable(const char* button) {
    return [button] { return Target(button).PressPoint().has_value(); };
}

bool OrderCardPays() {
    const auto isPaying = [](const Node& node) {
        const auto* card = node.Get<OrderCard>();
        return card && card->isPaying;
    };
    return !sight::ActiveNodes(isPaying).empty();
}

bool CoinsFly() {
    return !sight::ActiveNodes([](const Node& node) { return node.Get<CoinClaim>() != nullptr; }).empty();
}

bool InOpenMenu() {
    return InScene(scene::kMenu) && !IsCoverShown();
}

// The amount on the gain overlay, as for the wheel.
constexpr int kShownPrize = -1;

constexpr char kPrizes[] = R"("oldDay": "03/02/2026 00:00:00", "mission": {"missions": [{"step": 1}]},
                               "shopDataDecor": [{}, {}, {}, {}, {}, {"elementSelect": 0}])";
constexpr char kStreamer[] = R"("level": {"dayCount": 4, "playerMoney": 2000},
                                 "buttonMenu": {"openDogmart": 3, "openDelivery": 2})";
// The next stream raises the level to the one that opens the mart.
constexpr char kBeforeTheMart[] = R"("level": {"dayCount": 1})";

// One moment at which a reward is decided but not yet in the live save.
struct KillCase {
    const char* name;
    const char* save;  // its members besides the session
    // Played until `stop` holds, if there is one, and brings nothing.
    const char* way;
    Bot::Condition stop;
    // Decides the reward. A video that it starts is watched to its end.
    const char* then;
    int reward;
    const char* rest;  // from that moment until the reward has been paid
    // `then` makes the game lose the focus by itself, and that loss is the one checked, with none added. A video also
    // takes the focus, but when it starts, before its reward is won, so the rows of videos lose it once more after it.
    bool losesFocusItself = false;
    const char* introduction = nullptr;  // what the next launch must show, once
};

void PrintTo(const KillCase& row, std::ostream* out) {
    *out << row.name;
}

int RewardOf(const KillCase& row) {
    if (row.reward != kShownPrize) return row.reward;
    return std::stoi(PopupProperty::popup->moneyGain->text.substr(std::string_view("x ").size()));
}

constexpr char kStream[] = "play stream hamburger";

const KillCase kCases[] = {
    {"Spirit", kPrizes, "", {}, "tap ClaimSpirit", 200, "tap ClaimCoins"},
    {"GroupLink", kPrizes, "tap Settings\nwait 1", {}, "tap GroupLink", 500, "tap ClaimCoins", true},
    {"Wheel", kPrizes, "tap Wheel\nuntil CloseWheel", {}, "tap Spin\nuntil ClaimCoins", kShownPrize, "tap ClaimCoins"},
    {"Bonus", kPrizes, "tap Bonus\nuntil CloseBonus", {}, "tap ClaimBonus", 500, "tap ClaimCoins"},
    {"Mission", kPrizes, "tap Missions\nuntil CloseMissions", {}, "tap ClaimMission", 200, ""},
    {"StreamsClaim", kStreamer, kStream, Pressable("ClaimPlain"), "tap ClaimPlain", 500, "play home"},
    {"OrderCard", kStreamer, kStream, OrderCardPays, "", 250, "wait 4"},
    {"FansDonation", kStreamer, kStream, Pressable("ClaimDonation"), "tap ClaimDonation", 500, ""},
    {"PaidComment", kStreamer, kStream, Pressable("SendComment"), "tap CommentField\ntype woof\ntap SendComment", 500,
     "wait 4"},
    {"Result", kStreamer, kStream, Pressable("ClaimPlain"), "", 500, "tap ClaimPlain\nplay home"},
    {"MealsEndPanel", kStreamer, "play mart", Pressable("EndHome"), "", 200, "tap EndHome\nplay home"},
    {"MartIntroduction", kBeforeTheMart, kStream, Pressable("LevelUp/ToMenu"), "", 0, "play home", false,
     "MartIntroduction"},
};

class FocusLossTest : public PlayTest, public testing::WithParamInterface<KillCase> {
protected:
    static int Coins() { return Save().level.playerMoney; }

    // Gives the coins before the reward.
    int Reach(const KillCase& row) {
        if (row.stop) {
            EXPECT_TRUE(bot->PlayUntil(row.stop, [&] { RunScript(row.way); })) << "the way ended first";
            bot->Release();
        } else {
            RunScript(row.way);
        }
        const int before = Coins();
        RunScript(row.then);
        bot->WatchVideo();
        return before;
    }

    // The text on disk once the focus is lost, which is all that a game killed then leaves. `earlier` was there before.
    std::string TextLeftByAKill(const KillCase& row, const std::string& earlier) {
        const auto written = [&] { return StoredSave() != earlier; };
        if (row.losesFocusItself) {
            bot->WaitUntil("the game to lose the focus by itself", written, 1);
        } else {
            bot->Unfocus();
        }
        return StoredSave().value();
    }

    void WaitForTheMenu() { bot->WaitUntil("the menu", InOpenMenu); }
};

TEST_P(FocusLossTest, KeepsWhatQuittingWouldAndPaysOnce) {
    const KillCase& row = GetParam();
    PrepareSave(fmt::format(R"({{"session": 1, {}}})", row.save));
    PlayHome(Launch());
    const std::string launched = StoredSave().value();

    const int before = Reach(row);
    const int reward = RewardOf(row);
    if (reward > 0) {
        EXPECT_LT(Coins(), before + reward) << "the reward is still on its way";
    }
    const std::string killed = TextLeftByAKill(row, launched);
    const SaveData quitting = SaveAfterQuitting();
    const Progress quit = ProgressOf(quitting);
    EXPECT_EQ(ProgressOf(ReadSaveText(killed, options.now)), quit) << "what a kill keeps";
    // Flags too, such as a link's or a countdown's, without which the reward could be won again.
    EXPECT_EQ(WriteSaveText(ReadSaveText(killed, options.now)), WriteSaveText(quitting)) << "the whole save";

    RunScript(row.rest);
    bot->WaitUntil("the coins to land", [] { return !CoinsFly(); });
    EXPECT_EQ(Coins(), before + reward);
    const Progress played = ProgressOf(Save());
    EXPECT_EQ(quit, played) << "what quitting keeps";
    Quit();

    PrepareSave(killed);
    Launch();
    if (row.introduction) {
        WaitForTheMenu();
        EXPECT_EQ(Target(row.introduction).Nodes().size(), 1u);
    }
    // Closing an introduction on the way answers it.
    PlayHome(*bot);
    EXPECT_EQ(ProgressOf(Save()), played) << "what the next launch finds";
    if (row.introduction) {
        Relaunch();
        WaitForTheMenu();
        EXPECT_FALSE(Shows(row.introduction)) << "it was answered";
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, FocusLossTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pup
