// Whole streams, from the menu and back, and the tutorial that leads through the first.
#include "bot/plays/stream.h"

#include <gmock/gmock.h>

#include "bot/play_command.h"
#include "bot/plays/dishes.h"
#include "bot/plays/menu.h"
#include "bot/plays/tea.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "frame/scene_names.h"
#include "play/play_test.h"
#include "stage/game_controller.h"

namespace pup {
namespace {

using testing::Contains;
using testing::HasSubstr;

class StreamTest : public PlayTest {
protected:
    void EnterFirstStream() {
        Launch();
        EnterStream(*bot);
        ASSERT_TRUE(Controller().tutoGP);
    }
    static void ExpectTutorialOver() {
        const DataParam& param = DataParam::Get();
        EXPECT_EQ(param.activeShowHint, DataParam::kHintsOff);
        EXPECT_EQ(param.activeShowHintMenu, DataParam::kHintsOff);
        EXPECT_FALSE(param.isTutoring);
    }
};

TEST_F(StreamTest, EveryDishIsStreamedFromTheMenuAndBack) {
    LaunchHome(8);
    const std::pair<const char*, const char*> dishes[] = {{"hamburger", "makeHamburger"},
                                                          {"pizza", "makePizza"},
                                                          {"shaved-ice", "makeBingsu"},
                                                          {"ice-cream", "makeIcream"},
                                                          {"cake", "makeCake"}};
    for (const auto& [dish, phase] : dishes) {
        SCOPED_TRACE(dish);
        const int coins = Save().level.playerMoney;
        PlayCommand::Run(*bot, "stream", dish);
        EXPECT_TRUE(InScene(scene::kMenu));
        EXPECT_GT(Save().level.playerMoney, coins);
        EXPECT_THAT(bot->TakeEvents(), Contains(HasSubstr(phase)));
    }
}

TEST_F(StreamTest, TheHandAloneLeadsThroughTheFirstStreamAndFillsItsOrder) {
    EnterFirstStream();
    FollowTheHand(*bot);
    ExpectTutorialOver();
    EXPECT_EQ(Save().level.dayCount, 1);
    EXPECT_GT(Save().level.playerMoney, DataParam::Get().remote.rewardquesttutCoin);
}

TEST_F(StreamTest, APlayerWhoStartsAStepAgainIsStillLedToTheEnd) {
    EnterFirstStream();
    bot->Tap("Next");
    DoTeaStep(*bot, 0);
    bot->Tap("Again");
    DoTeaStep(*bot, 0);
    FollowTheHand(*bot);
    ExpectTutorialOver();
}

TEST_F(StreamTest, GoingHomeWhileAHintIsAwaitedLeavesLaterStreamsPlayable) {
    EnterFirstStream();
    MakeTea(*bot);
    MakeDish(*bot, "hamburger");
    ASSERT_TRUE(DataParam::Get().isTutoring);
    RunScript("tap Settings\ntap BackHome\nuntil StartLive");
    ExpectTutorialOver();
    PlayCommand::Run(*bot, "stream", "");
}

}  // namespace
}  // namespace pup
