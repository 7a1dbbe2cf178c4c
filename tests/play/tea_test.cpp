// The option list and the making of the bubble tea.
#include "bot/plays/tea.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "bot/plays/options.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "frame/loading_panel.h"
#include "frame/scene_names.h"
#include "play/play_test.h"
#include "stage/game_controller.h"
#include "stage/spawn_button.h"
#include "stage/tea_cup.h"
#include "stage/tea_making.h"

namespace pup {
namespace {

using namespace tea_step;
using Mat = SaveData::Mat;
using testing::Contains;
using testing::HasSubstr;

// Positions in the option lists of their steps: the goblet among the cups, the other two among the
// liquids.
constexpr int kGoblet = 4;
constexpr int kVideoLiquid = 2;
constexpr int kLemonade = 3;

// Starts each test on the menu. Enter then opens the gameplay scene, and the helpers below drive
// its steps through the same taps and drags a player makes.
class TeaTest : public PlayTest {
protected:
    void SetUp() override { LaunchHome(); }

    // With no order, so that no card comes between.
    void Enter() {
        // The order has to be cleared before the scene opens, because the scene is entered with
        // whatever is stored here.
        DataParam::Get().reward.clear();
        DataParam::Get().elementQuestIndex = GameController::kNone;
        Cover().OpenMe(scene::kGameplay);
        bot->WaitUntil("the cover to open", [] { return !IsCoverShown(); });
    }
    // Takes the first option at each step on the way. It only goes forward: a step already passed
    // leaves the loop idle.
    void GoToStep(int step) {
        while (Controller().currentStep < step) Choose(0);
    }
    void Choose(int option) {
        DoTeaStep(*bot, option);
        bot->Tap("Next");
    }
    // Unlike Choose, this neither waits for the option to take effect nor presses Next, which lets
    // a test act in between.
    void Tap(int option) { bot->Tap(ReachOption(*bot, option)); }

    static TeaCup& Cup() { return *Controller().cup; }
    // A reference into the save itself, so a test can set a state before Enter as well as read it
    // afterwards.
    static int& StateOf(int step, int option) { return Save().steps[step].mats[option].ingredientState; }
    static void OwnEverything() {
        for (auto& step : Save().steps) std::ranges::fill(step.mats, Mat{Mat::kOwned});
    }
};

TEST_F(TeaTest, EveryCupKeepsItsPiecesAndShowsTheOptionsChosen) {
    OwnEverything();
    // One index serves for every step, so round 3, for instance, takes cup 3, lid 3, straw 3 and
    // lemonade for the liquids.
    for (int option = 0; option < std::ssize(Content().steps[kCup].mats); ++option) {
        SCOPED_TRACE(option);
        Enter();
        // Events from the previous round or from entering would upset the count of makeTea at the
        // end.
        bot->TakeEvents();
        while (Controller().currentStep < kFinished) Choose(option);
        bot->WaitUntil("the display", [] { return Controller().gpSate == GamePlayState::done; });
        bot->Wait(3);

        const auto name = [option](int step) { return Controller().Option(step, option).name; };
        EXPECT_THAT(Controller().tea->sa->Skins(),
                    testing::ElementsAre("cup/" + name(kCup), "lid/" + name(kLid), "sleeve/" + name(kSleeve),
                                         "straw/" + name(kStraw)));
        // The cover has risen to the cup's own end level, which differs from cup to cup and so is
        // read from Levels.
        EXPECT_FLOAT_EQ(Cup().cover->position.y, Cup().Levels().endMask);
        for (const auto& pearl : Cup().bobas) {
            // The pearls must have stayed between the walls, above the cup's start level and below
            // the height of 1.
            EXPECT_LT(std::abs(pearl->position.x), 1.9f);
            EXPECT_GT(pearl->position.y, Cup().Levels().startMask);
            EXPECT_LT(pearl->position.y, 1);
        }
        EXPECT_LT(glm::length(Cup().topping->WorldPosition() - Cup().node.WorldPosition()), 1.5f);
        // Only the lemonade sets off the sour reaction; for the other options the index must stay
        // at 0 or below.
        EXPECT_EQ(Controller().indexAnimSour > 0, option == kLemonade);
        EXPECT_THAT(bot->TakeEvents(), Contains(HasSubstr("makeTea")).Times(kFinished - 1)) << "all but the shaking";
    }
}

TEST_F(TeaTest, APurchaseIsAppliedAndOwnedAtBothLiquidSteps) {
    Enter();
    GoToStep(kFirstLiquid);
    DoTeaStep(*bot, kVideoLiquid);
    const int cost = Controller().Option(kFirstLiquid, kLemonade).cost;
    int& coins = Save().level.playerMoney;

    // One coin short, Buy must end just as CancelBuy does: the former liquid stays chosen, the
    // coins stay as they are and the lemonade is merely seen.
    for (const char* way : {"CancelBuy", "Buy"}) {
        coins = cost - 1;
        Tap(kLemonade);
        EXPECT_FALSE(bot->CanPress("Next"));
        bot->Tap(way);
        EXPECT_EQ(Controller().number, kVideoLiquid) << way;
        EXPECT_EQ(coins, cost - 1);
        EXPECT_EQ(StateOf(kFirstLiquid, kLemonade), Mat::kSeen);
    }

    // Exactly the price is enough, and leaves 0 coins.
    coins = cost;
    Tap(kLemonade);
    bot->Tap("Buy");
    EXPECT_EQ(coins, 0);
    // Bought at the first liquid step, yet owned at the second too, so the player does not pay
    // twice for one liquid.
    EXPECT_EQ(StateOf(kSecondLiquid, kLemonade), Mat::kOwned);
    bot->Tap("Next");
    Choose(1);
    EXPECT_GT(Controller().indexAnimSour, 0) << "the second liquid does not undo the first one's reaction";
    // The top colour still comes from the lemonade poured first, although option 1 was poured
    // after it.
    EXPECT_EQ(Cup().cupMask->liquid->topColor, Controller().Option(kFirstLiquid, kLemonade).water[0].color);
}

TEST_F(TeaTest, WhatALevelUnlockedIsOwnedOnceSeenUnlessItHasAPrice) {
    Save().level.dayCount = 8;
    constexpr int kFree = 4, kPriced = 5, kVideo = 6, kStillLocked = 7;
    // Set before Enter, since the states are settled when the step shows its options.
    for (const int option : {kFree, kPriced, kVideo}) StateOf(kPearls, option) = Mat::kUnlocked;
    Enter();
    GoToStep(kPearls);
    // The locked option is dragged right onto the drop zone, so only its lock can be what keeps
    // the pearls out.
    bot->Drag(ReachOption(*bot, kStillLocked), "DropZone");
    EXPECT_TRUE(Cup().bobas.empty());
    EXPECT_EQ(StateOf(kPearls, kFree), Mat::kOwned);
    // The priced option stops at seen and has still to be bought, while the free one and the one
    // for a video become owned.
    EXPECT_EQ(StateOf(kPearls, kPriced), Mat::kSeen);
    EXPECT_EQ(StateOf(kPearls, kVideo), Mat::kOwned);
}

TEST_F(TeaTest, TapsThatApplyNothingLeaveTheChoiceOnWhatIsInTheCup) {
    StateOf(kCup, kGoblet) = Mat::kOwned;
    Enter();
    Tap(kGoblet);
    // Tapped at once after the goblet, while the cups are still changing places; the second tap
    // must be ignored.
    Tap(1);
    EXPECT_EQ(Controller().number, kGoblet) << "in mid-swap";

    bot->Tap("Next");
    // Short enough that the list is still on its way, so the cell is tapped directly instead of
    // through ReachOption, which would bring it within reach first.
    bot->Wait(0.6f);
    bot->Tap(*Controller().options->scroller->CellAt(2));
    EXPECT_FALSE(bot->CanPress("Buy")) << "while the list slides";

    // Lets go at a point in the world away from the drop zone, so no pearls fall and no option
    // counts as chosen.
    bot->Drag(ReachOption(*bot, 1), Target::WorldPoint({-3.2f, 3.8f}));
    EXPECT_EQ(Controller().number, GameController::kNone) << "a drag that misses";
    EXPECT_TRUE(Cup().bobas.empty());

    GoToStep(kFirstLiquid);
    Tap(1);
    // The liquid starts at the goblet's own level, which shows that the ignored tap did not leave
    // another cup's measures behind.
    EXPECT_FLOAT_EQ(Cup().cover->position.y, Content().steps[kCup].mats[kGoblet].water[0].startMask);
}

TEST_F(TeaTest, AgainEmptiesTheCupAndBringsTheOptionsBackEvenAsTheyLeave) {
    Enter();
    GoToStep(kPearls);
    DoTeaStep(*bot, 0);
    bot->Tap("Again");
    bot->Wait(1);
    EXPECT_TRUE(Cup().bobas.empty());
    EXPECT_FALSE(bot->CanPress("Next"));
    ASSERT_TRUE(AreOptionsOpen());

    // The last pearls are still falling as the topping's step begins.
    Choose(1);
    bot->Wait(2);
    // The wait gives the falling pearls time to land; their arrival must not bring up Next for a
    // topping not yet chosen.
    EXPECT_FALSE(bot->CanPress("Next"));

    const Node& cell = ReachOption(*bot, 0);
    // Two drags of 0.05 seconds each, the second before the first topping has settled. One Topping
    // node must remain, with the sprite of option 1.
    bot->Drag(cell, "DropZone", 0.05f);
    bot->Drag(*Controller().options->scroller->CellAt(1), "DropZone", 0.05f);
    bot->WaitFor("Next");
    EXPECT_EQ(Target("Topping").Nodes().size(), 1u);
    EXPECT_EQ(Cup().topping->Get<SpriteRenderer>()->sprite->name, "tea/piece/" + Controller().Option(kTopping, 1).name);
}

TEST_F(TeaTest, ASoundOfTheStrawThatComesAfterTheLastStepIsLeftOut) {
    Enter();
    GoToStep(kStraw);
    const std::string& straw = DataController::ins->clips.other.at(Content().steps[kStraw].indexForSounds.at(0));
    // Stays empty until the skeleton sends an event, so a missing event fails the check below
    // instead of passing unnoticed.
    std::optional<int> stepAtEvent;
    int lateStraws = 0;
    const Object watch;
    Controller().tea->sa->event.Connect(
        watch, [&](const std::string&, const std::string&) { stepAtEvent = Controller().currentStep; });
    Audio::Get().played.Connect(watch, [&](const std::string& clip, const AudioSource&) {
        lateStraws += clip == straw && Controller().currentStep == kFinished;
    });
    Tap(1);
    // Pressed without waiting for the straw's animation, so that its event arrives when the step
    // is already kFinished.
    bot->Tap("Next");
    bot->WaitUntil("the display", [] { return Controller().gpSate == GamePlayState::done; });
    // Without this the count of 0 would prove nothing: the event might have come before the last
    // step was over.
    EXPECT_EQ(stepAtEvent, kFinished) << "the straw's event came before Next";
    EXPECT_EQ(lateStraws, 0);
}

TEST_F(TeaTest, OnlySwingsToAlternateSidesShakeTheTea) {
    Enter();
    GoToStep(kShaking);
    const auto swing = [this](float x) { bot->Move(Target::WorldPoint({x, 0}), 0.1f); };
    bot->Press(Controller().bobaTea);
    // Twelve swings between the middle and the right: plenty of movement, but never to the left,
    // so none of it may complete the shaking.
    for (int times = 0; times < 12; ++times) swing(times % 2 ? 1.4f : 0);
    // Eight swings from side to side, ending on the right, are still one too few. The ninth, back
    // to the left, brings up Next.
    for (int times = 0; times < 8; ++times) swing(times % 2 ? 1.4f : -1.4f);
    EXPECT_FALSE(bot->CanPress("Next"));
    swing(-1.4f);
    EXPECT_TRUE(bot->CanPress("Next"));
    EXPECT_EQ(Cup().node.rotation, 0);
}

}  // namespace
}  // namespace pup
