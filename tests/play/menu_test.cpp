// The home menu: the dog, the header, the waiting room, the doors and the first run.
#include "bot/plays/menu.h"

#include <gmock/gmock.h>

#include "bot/plays/shop.h"
#include "bot/sight.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/image.h"
#include "frame/delivery_controller.h"
#include "frame/dog_actor.h"
#include "frame/loading_panel.h"
#include "frame/order_card.h"
#include "frame/ordering_panel.h"
#include "frame/scene_names.h"
#include "menu/comment.h"
#include "menu/home_dog.h"
#include "menu/menu_controller.h"
#include "play/play_test.h"

namespace pup {
namespace {

using testing::HasSubstr;
using Markers = SaveData::ButtonMenuCheckIndex;

// Counts the active nodes that carry a T. A count of 0 after leaving a screen shows that none was
// left behind.
template <class T>
size_t CountShown() {
    return sight::ActiveNodes([](const Node& node) { return node.Get<T>(); }).size();
}

std::string_view DogAnimation() {
    return Menu().dog->actor.skeleton.CurrentAnimation();
}

// The tests change the save or the requests directly and then call ComeBack, because the menu
// reads them when it loads.
class HomeMenu : public PlayTest {
protected:
    // As when a mode has ended.
    void ComeBack() {
        Cover().OpenMe(scene::kMenu);
        bot->WaitUntil("the menu", [] { return !IsCoverShown(); });
    }
};

// Needs no launch, as the mood is worked out from the hour and the meals alone.
TEST(HomeDogMood, FollowsTheHourAndTheDaysMeals) {
    using enum HomeDog::Mood;
    // The cases sit on the edges: 7 and 11 still count as morning while 6 and 12 belong to no
    // mealtime. The same two meals that content the dog at 11 leave it hungry at 13, where it
    // takes a third.
    const std::tuple<int, int, HomeDog::Mood> cases[] = {
        {6, 0, None},  {7, 0, Hungry},  {11, 0, Hungry},  {11, 2, Content},
        {12, 0, None}, {13, 2, Hungry}, {13, 3, Content}, {23, 0, Hungry},
    };
    for (const auto& [hour, meal, mood] : cases) EXPECT_EQ(HomeDog::MoodAt(hour, meal), mood) << hour << " " << meal;
}

TEST_F(HomeMenu, ATouchDelightsTheDogOnceAndPutsItsMoodOff) {
    LaunchHome();
    // Measured on the bot's clock from the call to the first moment the animation plays. Some
    // calls below ignore the result and merely wait.
    const auto secondsUntil = [this](std::string_view animation) {
        const double start = bot->Elapsed();
        bot->WaitUntil(animation, [&] { return DogAnimation() == animation; });
        return bot->Elapsed() - start;
    };
    bot->Tap("Dog");
    EXPECT_EQ(DogAnimation(), "emoji_spoiled");
    // The full length of one reaction, against which the interrupted one is compared.
    const double reaction = secondsUntil(DogActor::kIdle);
    RunScript("tap Dog\nwait 0.5\ntap Dog");
    // If the second tap restarted the reaction, its full length would remain. About half a second
    // less is left, and 0.4 allows for a few frames.
    EXPECT_LT(secondsUntil(DogActor::kIdle), reaction - 0.4);

    // The mood returns 15 seconds after the dog goes idle.
    EXPECT_NEAR(secondsUntil("emoji_hungry"), 15, 0.1);
    secondsUntil(DogActor::kIdle);
    // Feeding is written straight into the save; the dog's next mood must follow it without a
    // reload.
    Save().dogStarveIndexAnim = SaveData::kFedInTheMorning;
    secondsUntil("idle_normal3.2");
    secondsUntil(DogActor::kIdle);

    // The shop cuts the reaction short.
    RunScript("tap Dog\ntap Decor");
    // The 15 seconds count from the cut, not from the time at which the reaction would have ended.
    EXPECT_NEAR(secondsUntil("idle_normal3.2"), 15, 0.1);
}

TEST_F(HomeMenu, TheHeaderAndTheDoorsFollowTheLevel) {
    LaunchHome();
    const auto& required = DataController::ins->levelExpRequire;
    const int top = static_cast<int>(required.size());
    // The introductions of the doors are answered, so that none is in front of them.
    Save().buttonMenu.openDogmart = Markers::kToured;
    Save().buttonMenu.openDelivery = Markers::kOpened;
    for (const int level : {2, 3, 4, top}) {
        SCOPED_TRACE(level);
        // The save counts levels from 0, so level 2 is stored as 1.
        Save().level.dayCount = level - 1;
        Save().level.scale = 1;
        ComeBack();
        EXPECT_TRUE(sight::ShowsText("Level " + std::to_string(level)));
        // One point out of those the level requires. The top level has no entry in the table, so
        // its bar is simply full, and the condition keeps the test from reading past the end.
        EXPECT_FLOAT_EQ(Menu().dayCount->fillAmount, level == top ? 1 : 1.0f / required[level]);
        // The mart opens at level 3 and delivery at 4; levels 2, 3 and 4 test both sides of each
        // limit.
        EXPECT_EQ(bot->CanPress("Mart"), level >= 3);
        EXPECT_EQ(Shows("MartLocked"), level < 3);
        EXPECT_EQ(bot->CanPress("Delivery"), level >= 4);
        EXPECT_EQ(Shows("DeliveryLocked"), level < 4);
    }
    RunScript("tap Settings\ntap NextLanguage");
    EXPECT_TRUE(sight::ShowsText("Nivel " + std::to_string(top)));
}

TEST_F(HomeMenu, TheBonusClockRunsOutWithoutLeavingTheScene) {
    LaunchHome();
    // 70 seconds would read 01:10 at first, and a few have passed by the time the menu is back.
    // The last digit is left out because it depends on the loading time.
    Save().startCountBonusTime = bot->Clock().Now().AddSeconds(70);
    ComeBack();
    EXPECT_TRUE(sight::ShowsText("01:0"));
    EXPECT_FALSE(Shows("Bonus/Badge"));
    // No reload in between: the running menu itself has to swap the clock for the badge.
    bot->Wait(70);
    EXPECT_FALSE(Shows("Bonus/Clock"));
    EXPECT_TRUE(Shows("Bonus/Badge"));
}

TEST_F(HomeMenu, TheWaitingRoomChatsAndBringsTheOrderAfterSevenSeconds) {
    LaunchHome();
    // 6.9 seconds stops just short of the order; the further 0.7 below takes it past the seventh
    // second.
    EXPECT_THAT(RunScript("events\ntap StartLive\nwait 6.9\nevents"), HasSubstr("startplay"));
    EXPECT_EQ(CountShown<OrderCard>(), 0u);
    EXPECT_FALSE(Shows("StartLive") || Shows("Decor") || Shows("MartLocked") || Shows("Making"));
    bot->Wait(0.7f);
    EXPECT_EQ(CountShown<OrderCard>(), 1u);
    EXPECT_EQ(CountShown<Comment>(), 3u);
    bot->Tap("Making");
    bot->WaitForScene(scene::kGameplay);
}

TEST_F(HomeMenu, LeavingTheWaitingRoomAtAnyMomentLeavesNothingOfItBehind) {
    LaunchHome();
    // Before the order, during its slide, and after it.
    for (const float seconds : {1.0f, 7.2f, 9.0f}) {
        SCOPED_TRACE(seconds);
        bot->Tap("StartLive");
        const double start = bot->Elapsed();
        // The settings are opened early, so that Back is at hand when the moment comes. The time
        // is counted from the start of the waiting room, so these taps do not shift it.
        bot->Tap("Settings");
        bot->WaitUntil("the moment", [&] { return bot->Elapsed() >= start + seconds; });
        // Nine seconds outlast the order's seven, so a timer that survived the leaving would bring
        // its card or comments onto the menu.
        RunScript("tap Back\nwait 9");
        EXPECT_TRUE(bot->CanPress("StartLive"));
        EXPECT_FALSE(Shows("Making") || Shows("WaitingRoom"));
        EXPECT_EQ(CountShown<OrderCard>() + CountShown<Comment>(), 0u);
    }
}

TEST_F(HomeMenu, RequestsFromOtherScenesAreMetOnce) {
    // The Christmas look shows its start-live button after the waiting room has opened.
    Set("xmas=1");
    LaunchHome();
    DataParam& param = DataParam::Get();
    for (const auto& [request, shown] :
         {std::pair{&param.straightToMission, "WaitingRoom"}, {&param.straightToDecor, "Shop"}}) {
        *request = true;
        // The first return meets the request and must clear it, or the second would open the same
        // screen again.
        ComeBack();
        EXPECT_TRUE(Shows(shown));
        if (request == &param.straightToMission) {
            EXPECT_FALSE(bot->CanPress("StartLive"));
        }
        ComeBack();
        EXPECT_FALSE(Shows(shown));
    }
}

TEST_F(HomeMenu, IntroductionsComeAtTheirLevelsAndLeaveBadgesWhenClosed) {
    LaunchHome(2);
    // Both are asked for too early, at level 2, and have to wait instead of being lost: they
    // appear below without a new request.
    DataParam::Get().openPopupDogmart = DataParam::Get().openPopupDelivery = true;
    ComeBack();
    EXPECT_FALSE(Shows("MartIntroduction") || Shows("DeliveryIntroduction"));

    // Stored as 3, this is level 4, where both doors are open.
    Save().level.dayCount = 3;
    ComeBack();
    // While the introductions are open there are no badges; closing them unanswered is what leaves
    // the badges.
    EXPECT_FALSE(Shows("Mart/Badge") || Shows("Delivery/Badge"));
    RunScript("tap DeliveryIntroduction/Close\ntap MartIntroduction/Close");
    ComeBack();
    EXPECT_FALSE(Shows("MartIntroduction") || Shows("DeliveryIntroduction"));
    EXPECT_TRUE(Shows("Mart/Badge") && Shows("Delivery/Badge"));
}

TEST_F(HomeMenu, TheMartIsEnteredFromItsIntroductionOrItsDoorAndLosesItsBadge) {
    LaunchHome(3);
    for (const auto& [marker, button] :
         {std::pair{Markers::kIntroductionToCome, "GoToMart"}, {Markers::kNewBadge, "Mart"}}) {
        Save().buttonMenu.openDogmart = marker;
        // The popup is requested only for the round that enters through it; in the other it would
        // stand in front of the door.
        DataParam::Get().openPopupDogmart = marker == Markers::kIntroductionToCome;
        ComeBack();
        bot->Tap(button);
        // Saved at the tap already, before the mart has loaded.
        EXPECT_EQ(Save().buttonMenu.openDogmart, Markers::kOpened);
        EXPECT_FALSE(Shows("Mart/Badge"));
        bot->WaitForScene(scene::kDogmart);
        PlayHome(*bot);
    }
}

TEST_F(HomeMenu, DeliverysIntroductionGivesWayToTheOrderingPanel) {
    LaunchHome(4);
    Save().buttonMenu.openDelivery = Markers::kIntroductionToCome;
    DataParam::Get().openPopupDelivery = true;
    ComeBack();
    // The second gives the ordering panel time to take the place of the introduction.
    RunScript("tap GoToDelivery\nwait 1");
    EXPECT_TRUE(DeliveryController::instance->storeDeliveryPanel->IsRunning());
    EXPECT_FALSE(Shows("DeliveryIntroduction") || Shows("Delivery/Badge"));
    EXPECT_EQ(Save().buttonMenu.openDelivery, Markers::kOpened);
    PlayHome(*bot);
}

TEST_F(HomeMenu, TheFirstRunLeadsFromAnEmptyFolderToTheMenuAtLevelTwo) {
    Launch();
    const std::string events = RunScript("play first-run\nevents");
    EXPECT_THAT(events, HasSubstr("_storymenu_4"));
    EXPECT_TRUE(sight::ShowsText("Level 2"));
    EXPECT_FALSE(Shows("Hand"));
    // Reaching a tab of the shop shows that the tutorial no longer holds any buttons back.
    OpenShopTab(*bot, decor::kSpirit);
}

TEST_F(HomeMenu, PlayHomeFindsTheWayFromAnywhere) {
    Launch();
    // The empty detour starts from wherever a new save's launch leads. The others end in popups,
    // in the waiting room before and after the order, and in the gameplay scene.
    for (const char* detour :
         {"", "tap Wheel", "tap Bonus", "tap Missions", "tap Profile", "tap Invite", "tap Settings\ntap GroupLink",
          "tap StartLive\nuntil Making", "tap StartLive\ntap Making"}) {
        RunScript(std::string(detour) + "\nplay home");
        EXPECT_TRUE(bot->CanPress("StartLive")) << detour;
    }
}

TEST_F(HomeMenu, TheHandGoesWithTheWaitingRoomAndComesBackWithTheNextOrder) {
    Launch();
    // Eight seconds behind the settings let the order arrive, and the hand with it, before the
    // waiting room is left.
    RunScript("tap StorySkip\ntap StartLive\ntap Settings\nwait 8\ntap Back");
    EXPECT_FALSE(Shows("Hand"));
    RunScript("tap StartLive\nuntil Making");
    EXPECT_TRUE(Shows("Hand"));
}

TEST_F(HomeMenu, LeavingTheFirstStreamAtOnceLeavesNoTutorialLockOnTheMenu) {
    Launch();
    EnterStream(*bot);
    RunScript("tap Settings\ntap BackHome\nuntil StartLive\ntap Dog");
    // The dog answers a touch and the shop opens, neither of which would work under a remaining
    // tutorial lock.
    EXPECT_EQ(DogAnimation(), "emoji_spoiled");
    OpenShopTab(*bot, decor::kSpirit);
}

TEST_F(HomeMenu, ANewSaveGetsTheStoryAndThenTheHandAndOnlyOnce) {
    Launch();
    bot->WaitFor("StorySkip");
    // The story comes first and holds back everything beneath it, the hand included.
    EXPECT_FALSE(bot->CanPress("StartLive") || bot->CanPress("Dog") || Shows("Hand"));
    bot->Tap("StorySkip");
    for (const char* button : {"StartLive", "Making"}) {
        bot->WaitFor(button);
        EXPECT_FALSE(DataParam::Get().isTutoring);
        // The highlight must lie on the button that is to be pressed; value() throws if there is
        // no highlight at all.
        EXPECT_LT(Distance(Target("Highlight").Place().value(), *Target(button).Place()), 1);
        bot->Tap(button);
        EXPECT_FALSE(Shows("Hand"));
    }

    // The second launch uses the save of the first, so neither the story nor the hand may return.
    Relaunch().WaitFor("StartLive");
    EXPECT_FALSE(Shows("Hand"));
    EXPECT_EQ(DataParam::Get().activeShowHint, DataParam::kHintsOff);
}

}  // namespace
}  // namespace pup
