// Whole streams, from the menu and back, and the tutorial that leads through the first.
#include "bot/plays/stream.h"

#include <gmock/gmock.h>

#include "bot/play_command.h"
#include "bot/plays/dishes.h"
#include "bot/plays/menu.h"
#include "bot/plays/tea.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/anim/skeleton.h"
#include "frame/scene_names.h"
#include "play/play_test.h"
#include "stage/game_controller.h"
#include "stage/gameplay_quest.h"

namespace pup {
namespace {

using testing::Contains;
using testing::HasSubstr;

class StreamTest : public PlayTest {
protected:
    // The tutorial must be present on entry, since what follows in these tests relies on its hand
    // and hints.
    void EnterFirstStream() {
        Launch();
        EnterStream(*bot);
        ASSERT_TRUE(Controller().tutoGP);
    }
    // Both kinds of hint must be off as well as the tutoring flag; one left on would go on guiding
    // the player in later scenes.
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
        // Read anew for each dish, because the save carries over from one stream to the next and
        // the coins pile up.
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
    // Strictly more than the tutorial's own reward, so that reward alone would not satisfy the
    // check.
    EXPECT_GT(Save().level.playerMoney, DataParam::Get().remote.rewardquesttutCoin);
}

TEST_F(StreamTest, APlayerWhoStartsAStepAgainIsStillLedToTheEnd) {
    EnterFirstStream();
    bot->Tap("Next");
    // The same step is done, undone by Again and done once more before the hand takes over, so the
    // tutorial has to pick up from a step that was repeated.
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
    // Makes sure the tutorial is still running when the player leaves; otherwise going home would
    // have nothing to clean up.
    ASSERT_TRUE(DataParam::Get().isTutoring);
    RunScript("tap Settings\ntap BackHome\nuntil StartLive");
    ExpectTutorialOver();
    // An empty dish name leaves the choice open. The point is only that a whole stream can still
    // be played after the interrupted one.
    PlayCommand::Run(*bot, "stream", "");
}

TEST_F(StreamTest, HalfAnOrderMetInOneStreamCountsForNothingInTheNext) {
    LaunchHome();
    // At the top level a stream goes back to the menu by itself, past the result's buttons.
    Save().level.dayCount = static_cast<int>(DataController::ins->levelExpRequire.size()) - 1;
    const auto enterWithATwoPartOrder = [this] {
        // CheckingQuest moves on to the next order. It is called only when the present one is not
        // in two parts, since a further call could replace the order wanted here.
        if (!GameplayQuest::IsAdvanceOrder()) DataController::ins->CheckingQuest();
        EnterStream(*bot);
        ASSERT_TRUE(GameplayQuest::IsAdvanceOrder());
    };

    enterWithATwoPartOrder();
    // With the dish's half emptied, this stream can meet the tea's half and no more, so questCount
    // stops at kTeaHalfMet.
    DataParam::Get().rewardAdvance.clear();
    MakeTea(*bot);
    ASSERT_EQ(DataParam::Get().questCount, DataParam::kTeaHalfMet);
    FinishStream(*bot, "hamburger");

    enterWithATwoPartOrder();
    // Now the other way round: the tea's half is emptied and only the dish's can be met. If the
    // half from the first stream still counted, the two would make a whole order and pay out.
    DataParam::Get().reward.clear();
    MakeTea(*bot);
    // Taken after the tea, so that a change can come only from the dish.
    const int coins = Save().level.playerMoney;
    const std::string ordered = DataParam::Get().rewardAdvance;
    ASSERT_FALSE(ordered.empty());
    MakeDish(*bot, "");
    EXPECT_THAT(Controller().foodSkin->Skins(), Contains(testing::EndsWith(ordered))) << "the dish's half is met";
    EXPECT_EQ(Save().level.playerMoney, coins);
    EXPECT_FALSE(Controller().questClaim);
}

}  // namespace
}  // namespace pup
