/*
 * Plays delivery visits from the order panel to the photo, with bot presses and direct calls into
 * the running game, and checks the coins, cart, events and dishes. LaunchOrdering starts at home
 * with a given purse and opens the panel; Serve goes on to fill a cart and unpack it, after which
 * the dishes can be reached by index. State is read live from the game's singletons, so a check
 * sees that very moment and often needs a wait before it. Several tests change the save, the clock
 * or the cart behind the panel's back to see that it looks again.
 */
#include "bot/plays/delivery.h"

#include <gmock/gmock.h>

#include "bot/plays/menu.h"
#include "bot/sight.h"
#include "data/data_controller.h"
#include "delivery/delivery_ui.h"
#include "delivery/dog_delivery_controller.h"
#include "delivery/drag_feeding.h"
#include "delivery/item_delivery_controller.h"
#include "delivery/slot_menu_delivery.h"
#include "delivery/slot_store_delivery.h"
#include "delivery/store_delivery_panel.h"
#include "engine/anim/skeleton.h"
#include "engine/text/localisation.h"
#include "engine/text/text.h"
#include "frame/delivery_controller.h"
#include "frame/dog_actor.h"
#include "frame/end_delivery_panel.h"
#include "frame/loading_panel.h"
#include "frame/scene_names.h"
#include "play/play_test.h"

namespace pup {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Doing = DogDeliveryController::Doing;

// On a Sunday all four stores are open, and after 18:00 the evening dishes are too, so at this
// hour the whole menu can be ordered.
const DateTime kSundayEvening{2026, 3, 1, 19};

class DeliveryTest : public PlayTest {
protected:
    static int Coins() { return Save().level.playerMoney; }
    static DeliveryController& Root() { return *DeliveryController::instance; }
    // The cast is unchecked and relies on the frame having been built with a StoreDeliveryPanel.
    static StoreDeliveryPanel& Panel() { return static_cast<StoreDeliveryPanel&>(*Root().storeDeliveryPanel); }
    static DeliveryUI& Scene() { return *DeliveryUI::instance; }
    // Neither the instance nor the index is checked: call this only once the delivery scene is up.
    // The index follows the order in which the dishes were added to the cart.
    static ItemDeliveryController& Item(int index) { return *Scene().itemDeliveryController[index]; }
    static std::vector<std::string> Cart() {
        std::vector<std::string> names;
        for (const auto& entry : Root().menuDeliverySave) names.push_back(entry.nameMenu);
        return names;
    }

    void LaunchOrdering(int coins = 5000) {
        LaunchHome(6, coins);
        Reopen();
    }
    // Also serves to start a visit afresh, because opening the panel again empties the cart
    // without charging for it.
    void Reopen() {
        OpenDelivery(*bot);
        bot->WaitFor("Order");
    }
    // Takes three dishes, since a cart with fewer cannot be ordered. They must be affordable
    // together from the default 5000 coins.
    void Serve(const std::string& store, std::initializer_list<const char*> dishes) {
        LaunchOrdering();
        for (const char* dish : dishes) AddDish(*bot, store, dish);
        OrderAndUnpack(*bot);
    }
    // Waits for exactly this step, not for at least this one, so it has to be called before the
    // dish has gone past it.
    void WaitForStep(int item, int step) {
        bot->WaitUntil("a bite", [&] { return Item(item).currentStep == step; });
    }
};

TEST_F(DeliveryTest, AWholeVisitPaysBackThePricesWithTipsAndThePhotoReward) {
    LaunchHome(6, 1000);
    // Drops the events of the launch, so that the exact list below holds only those of the visit.
    bot->TakeEvents();
    RunScript("play delivery");
    // The prices paid come back in full and cancel out, leaving 120 for each of three dishes and
    // 200 for the photo: 1000 + 360 + 200 = 1560.
    EXPECT_EQ(Coins(), 1000 + 3 * 120 + 200);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "delivery.png"));
    auto events = bot->TakeEvents();
    // Has to be checked before the filter below, which removes every event without "delivery" in
    // its name, this one included.
    EXPECT_THAT(events, Contains("foodstore_0").Times(1));
    std::erase_if(events, [](const auto& name) { return name.find("delivery") == std::string::npos; });
    EXPECT_THAT(events, ElementsAre("startdelivery", "fooddelivery_noodle_nook_0", "fooddelivery_noodle_nook_2",
                                    "fooddelivery_sunny_side_0", "stepdelivery_1", "click_orderdelivery",
                                    "stepdelivery_2", "stepdelivery_3", "completedelivery"));
    Reopen();
    EXPECT_TRUE(Cart().empty());
}

TEST_F(DeliveryTest, EveryDishIsEatenToItsEndAndPaysOnce) {
    options.now = kSundayEvening;
    LaunchHome(6, 5000);
    std::vector<std::pair<std::string, std::string>> menu;
    for (const auto& store : DataController::ins->dataDelivery.storeDelivery) {
        for (const auto& dish : store.menuDelivery) menu.emplace_back(store.nameStore, dish.nameMenu);
    }
    // Orders the menu in threes and wraps round to fill the last cart. With ten dishes the last
    // round would start at 9 and take dishes 9, 0 and 1, so the first two would be eaten twice.
    for (size_t first = 0; first < menu.size(); first += 3) {
        Reopen();
        for (size_t next = first; next < first + 3; ++next) {
            AddDish(*bot, menu[next % menu.size()].first, menu[next % menu.size()].second);
        }
        OrderAndUnpack(*bot);
        for (const auto& item : Scene().itemDeliveryController) {
            SCOPED_TRACE(item->dish.nameMenu);
            // Taken anew for each dish, so that every payment is checked by itself: the dish's own
            // price plus 120, and no more for a dish that is already finished.
            const int before = Coins();
            FeedDish(*bot, *item);
            EXPECT_EQ(Coins(), before + item->dish.price + 120);
            EXPECT_FALSE(bot->CanPress(item));
            // Eaten whole it is gone; otherwise its empty plate or glass stays.
            EXPECT_EQ(item->node.IsActive(), item->dish.typeItemMenu != TypeItemMenu::KeoCa);
            if (item->node.IsActive()) {
                EXPECT_THAT(item->sa->Skins(), ElementsAre(item->dish.nameSkin.back()));
            }
        }
        // Checked right after the last bite, with no wait between: the stage may not leave Play
        // while the dog is still busy.
        EXPECT_EQ(Scene().stage, Stage::Play) << "the end waits for the dog";
        bot->WaitUntil("the photo", [] { return Shows("Flash"); });
        // For the photo all dishes are back with their first skin, including those that vanished
        // when eaten.
        for (const auto& item : Scene().itemDeliveryController) {
            EXPECT_TRUE(item->node.IsActive());
            EXPECT_THAT(item->sa->Skins(), ElementsAre(item->dish.nameSkin.front()));
        }
    }
}

TEST_F(DeliveryTest, StoresAndEveningDishesFollowTheClockWhileThePanelIsOpen) {
    struct Case {
        DateTime now;
        std::string open;  // a letter for each store
        bool evening;
    };
    // The third and fourth stores take turns: Monday, Wednesday and Friday close the fourth,
    // Tuesday, Thursday and Saturday the third. The minute before 18:00 and the hour itself fix
    // the start of the evening, and 23:59 and 0:00 its end.
    const Case cases[] = {
        {{2026, 3, 1, 9}, "yyyy", false},  // a Sunday
        {{2026, 3, 2, 17, 59}, "yyyn", false}, {{2026, 3, 2, 18}, "yyyn", true},  {{2026, 3, 2, 23, 59}, "yyyn", true},
        {{2026, 3, 3, 0}, "yyny", false},      {{2026, 3, 4, 12}, "yyyn", false}, {{2026, 3, 5, 20}, "yyny", true},
        {{2026, 3, 6, 12}, "yyyn", false},     {{2026, 3, 7, 12}, "yyny", false},
    };
    LaunchOrdering();
    UnfoldStore(*bot, "noodle_nook");
    for (const auto& [now, open, evening] : cases) {
        SCOPED_TRACE(now.ToString());
        bot->Clock().Set(now);
        // The panel stays open throughout, so it has to notice the new time by itself within these
        // 2.1 seconds.
        bot->Wait(2.1f);
        std::string seen;
        for (const auto& row : Panel().slotStoreDelivery) seen += row->unlockObj->IsActive() ? 'n' : 'y';
        EXPECT_EQ(seen, open);
        EXPECT_FALSE(Shows("ramen/Evening"));
        // Sushi is an evening dish and enters the cart only then, while ramen never bears the
        // evening mark.
        bot->Tap("sushi/Add");
        EXPECT_EQ(Cart().size(), evening ? 1u : 0u);
        // Empties the cart for the next case. By day there is nothing to take out, so the tap is
        // allowed to fail.
        bot->TryTap("sushi/Less");
    }
    bot->Wait(5);
    // The clock still stands at the last case, a Saturday, when this store is closed: it must say
    // so instead of unfolding.
    UnfoldStore(*bot, "taco_tails");
    EXPECT_FALSE(Shows("taco_tails/Dishes"));
    EXPECT_TRUE(sight::ShowsText(Translate(kNotAvailable)));
}

TEST_F(DeliveryTest, TheCartHoldsThreeAffordableDishesAndGivesUpTheEarliestCopy) {
    // The purse holds exactly one taiyaki at 90, one ramen at 180 and another taiyaki at 90.
    LaunchOrdering(90 + 180 + 90);
    // The second ramen is refused: 90 + 180 + 180 = 450 is more than 360. That is why its event is
    // counted once and why Order, with two dishes in the cart, brings no ride.
    for (const char* dish : {"taiyaki", "ramen", "ramen"}) AddDish(*bot, "noodle_nook", dish);
    EXPECT_THAT(bot->TakeEvents(), Contains("click_addfooddlnec_ramen").Times(1));
    bot->Tap("Order");
    EXPECT_FALSE(Shows("Ride"));

    bot->Tap("taiyaki/More");
    EXPECT_THAT(sight::VisibleTexts(), IsSupersetOf({"3/3", "360"}));
    EXPECT_FALSE(Shows("taiyaki/More"));
    bot->Tap("matcha/Add");
    EXPECT_TRUE(sight::ShowsText(Translate(kFullCart)));

    // The cart was taiyaki, ramen, taiyaki. Removing the later copy would leave taiyaki first, so
    // the order of what remains shows which one went; its price is 180 + 90 = 270.
    bot->Tap("taiyaki/Less");
    EXPECT_THAT(Cart(), ElementsAre("ramen", "taiyaki"));
    EXPECT_EQ(Root().GetTotalPriceMenu(), 270);
    Reopen();
    EXPECT_TRUE(Cart().empty());
    EXPECT_EQ(Coins(), 360);
}

TEST_F(DeliveryTest, TheOrderIsChargedOnceAndNeverOnCredit) {
    LaunchOrdering(300);
    for (int copy = 0; copy < 3; ++copy) AddDish(*bot, "noodle_nook", "taiyaki");
    // One coin less than three taiyaki cost, and taken away after they entered the cart, so the
    // price has to be compared with the purse again when Order is pressed.
    Save().level.playerMoney = 269;
    bot->Tap("Order");
    EXPECT_EQ(Coins(), 269);
    EXPECT_EQ(Target("DeliveryPurse/Coins").Nodes().at(0)->Get<Text>()->text, "269");
    EXPECT_FALSE(Shows("Ride"));

    Save().level.playerMoney = 1000;
    bot->Tap("Order");
    EXPECT_FALSE(bot->CanPress("CloseDelivery"));
    // Calls the handler directly, as a second press would, once the button can no longer be
    // tapped. A second charge would leave 460 instead of 1000 - 270 = 730.
    Panel().BtnTrans();
    EXPECT_EQ(Coins(), 730);
    RunScript("play on");
    EXPECT_EQ(Coins(), 1000 + 3 * 120 + 200);
}

TEST_F(DeliveryTest, AVideoPaysForOneCopyAndOnlyWhileTheCartHasRoom) {
    LaunchOrdering();
    UnfoldStore(*bot, "noodle_nook");
    bot->Tap("matcha/Add");
    bot->WaitFor("SkipVideo");
    bot->SkipVideo();
    bot->Wait(5);
    EXPECT_TRUE(Cart().empty());

    AddDish(*bot, "noodle_nook", "matcha");
    EXPECT_TRUE(Shows("matcha/VideoMark"));
    // A copy already paid for by a video survives being taken out: the mark goes, and the next Add
    // returns the dish without a video.
    bot->Tap("matcha/Less");
    EXPECT_FALSE(Shows("matcha/VideoMark"));
    bot->Tap("matcha/Add");
    EXPECT_THAT(Cart(), ElementsAre("matcha"));

    bot->Wait(5);
    bot->Tap("matcha/More");
    bot->WaitFor("SkipVideo");
    // Fills the cart while the video runs. Its reward is decided when it ends, and by then matcha
    // and two ramen take up all three places, so no fourth dish may appear.
    for (int copy = 0; copy < 2; ++copy) Root().AddMenuDeliverySave(true, 0, 0);
    bot->WatchVideo();
    bot->Wait(1);
    EXPECT_THAT(Cart(), ElementsAre("matcha", "ramen", "ramen"));
}

TEST_F(DeliveryTest, ASlotWithoutADishIgnoresTheCartAndTheClock) {
    LaunchOrdering();
    // With a limit of 3 the store may show just three cards, and the slots beyond them hold no
    // dish. The wait of three seconds gives the panel time to look at the clock with those slots
    // present.
    DataController::ins->dataDelivery.storeDelivery[0].maxLoad = 3;
    AddDish(*bot, "noodle_nook", "taiyaki");
    bot->Wait(3);
    EXPECT_THAT(Cart(), ElementsAre("taiyaki"));
    EXPECT_EQ(Target("noodle_nook/Card").Nodes().size(), 3u);
}

TEST_F(DeliveryTest, AClosingPanelTakesNoOrder) {
    LaunchOrdering();
    for (int copy = 0; copy < 3; ++copy) AddDish(*bot, "noodle_nook", "taiyaki");
    bot->Tap("CloseDelivery");
    // No wait comes before this check: the panel must stop taking presses as soon as it starts to
    // close, not when it is gone.
    EXPECT_FALSE(bot->CanPress("Order"));
    bot->TryTap("taiyaki/Less");
    EXPECT_EQ(Cart().size(), 3u);
}

TEST_F(DeliveryTest, TheHandLeadsToTheFirstDishOnOneVisitOnly) {
    LaunchHome(6, 1000);
    for (const bool follow : {true, false}) {
        // Sets the hint flag again for each round. The second opening must show no hand, whether
        // the first visit followed it to the pancakes or left it alone.
        Save().boolValue.activHintDelivery = true;
        Reopen();
        EXPECT_TRUE(Shows("noodle_nook/Hint"));
        if (follow) {
            UnfoldStore(*bot, "sunny_side");
            EXPECT_TRUE(Shows("pancakes/Hint"));
            bot->Tap("pancakes/Add");
            EXPECT_FALSE(Shows("Hint"));
        }
        Reopen();
        EXPECT_FALSE(Shows("Hint"));
    }
}

TEST_F(DeliveryTest, PortionsGoBackUneatenAndAGrabEndsWhereItsTableSays) {
    Serve("taco_tails", {"nachos", "churros", "taco"});
    EXPECT_FALSE(Shows("Portion")) << "before the first grab";
    bot->Press(Item(0).node);
    // A grab takes a portion and shows the next skin at once. Letting go away from the mouth has
    // to undo both, back to nachos/1.
    EXPECT_THAT(Item(0).sa->Skins(), ElementsAre("nachos/2"));
    bot->Release();
    EXPECT_THAT(Item(0).sa->Skins(), ElementsAre("nachos/1"));
    EXPECT_FALSE(Shows("Portion"));

    CarryToMouth(*bot, Item(1));
    WaitForStep(1, 1);
    EXPECT_TRUE(Shows("Portion"));
    WaitForStep(1, 2);
    // Still held at the mouth, but the grab ended with the second bite, so four more seconds may
    // not bring a third. The release comes only after these checks.
    bot->Wait(4);
    EXPECT_EQ(Item(1).currentStep, 2);
    EXPECT_FALSE(Shows("Portion"));
    bot->Release();

    const Vec2 place = Item(2).node.WorldPosition();
    bot->Press(Item(2).node);
    // Read again after the press, because lifting already moves the dish. The distance below is
    // measured from here, whereas the return is measured from its original place.
    const Vec2 lifted = Item(2).node.WorldPosition();
    bot->Move(Target::WorldPoint({3, 6}));
    bot->Wait(1);
    EXPECT_NEAR(Length(Item(2).node.WorldPosition() - lifted), 5, 0.2f);
    bot->Release();
    EXPECT_EQ(Item(2).node.WorldPosition(), place);
}

TEST_F(DeliveryTest, ADishLetGoBetweenTwoBitesLeavesTheDogIdle) {
    Serve("noodle_nook", {"taiyaki", "taiyaki", "taiyaki"});
    const DogDeliveryController& dog = *Scene().dogDelivery;
    CarryToMouth(*bot, Item(0));
    WaitForStep(0, 1);
    // The dish is still held at the mouth here, and the release falls into the short pause before
    // the next bite starts.
    bot->WaitUntil("the bite to end", [&] { return dog.stage == Doing::Nothing; });
    bot->Release();
    EXPECT_EQ(Item(0).currentStep, 1);
    EXPECT_EQ(dog.actor->skeleton.CurrentAnimation(), DogActor::kIdle);
}

TEST_F(DeliveryTest, GoingHomeAsTheMealEndsTakesNoPhoto) {
    Serve("noodle_nook", {"taiyaki", "taiyaki", "taiyaki"});
    for (const auto& item : Scene().itemDeliveryController) FeedDish(*bot, *item);
    bot->WaitUntil("the meal to end", [] { return Scene().stage == Stage::End; });
    Scene().GoHome();  // as the settings' button does, at the last moment it can be pressed
    // Waits for either outcome, so that a photo taken by mistake ends the wait and fails the check
    // below instead of running into a timeout.
    bot->WaitUntil("the menu or the photo",
                   [] { return InScene(scene::kMenu) || Root().endDeliveryPanel->node.IsActive(); });
    EXPECT_TRUE(InScene(scene::kMenu));
}

TEST_F(DeliveryTest, ADrinkKeepsTheTimeAlreadyDrunk) {
    Serve("sunny_side", {"lemonade", "croissant", "croissant"});
    const auto drinkFor = [&](float seconds) {
        CarryToMouth(*bot, Item(0));
        // The seconds count from the moment the dog drinks, so the time spent carrying the glass
        // does not blur the sums.
        bot->WaitUntil("drinking", [] { return Scene().dogDelivery->stage == Doing::Eating; });
        bot->Wait(seconds);
        bot->Release();
    };
    drinkFor(1.2f);
    EXPECT_EQ(Item(0).currentStep, 0);
    EXPECT_EQ(Scene().dogDelivery->stage, Doing::Nothing);
    // 1.2 seconds were too short for the first step, so 0.5 can only complete it if the earlier
    // time was kept: 1.7 in all. The last drink brings the total to 3.1 and finishes the glass.
    drinkFor(0.5f);
    EXPECT_EQ(Item(0).currentStep, 1);
    drinkFor(1.4f);
    EXPECT_TRUE(Item(0).done);
}

TEST_F(DeliveryTest, TheSettingsOpenOnceNeverUnderTheCoverAndPutAHeldDishBack) {
    LaunchOrdering();
    for (int copy = 0; copy < 3; ++copy) AddDish(*bot, "noodle_nook", "taiyaki");
    bot->Tap("Order");
    bot->WaitUntil("the scene", [] { return InScene(scene::kDelivery); });
    // Without the cover the next check would prove nothing, hence ASSERT. The handler is called
    // directly because a tap could not reach the button under the cover.
    ASSERT_TRUE(IsCoverShown());
    Scene().BtnSetting();
    EXPECT_FALSE(Shows("SettingsPopup"));

    bot->Tap("Box");
    bot->WaitUntil("the dishes", [] { return Scene().stage == Stage::Play; });
    const Vec2 place = Item(0).node.WorldPosition();
    CarryToMouth(*bot, Item(0));
    Scene().BtnSetting();
    // The second call must find the popup already open and add no other. The dish goes back
    // although the pointer is still down; the release follows only after that check.
    Scene().BtnSetting();
    EXPECT_EQ(Target("SettingsPopup").Nodes().size(), 1u);
    EXPECT_EQ(Item(0).node.WorldPosition(), place);
    bot->Release();

    bot->Tap("BackHome");
    bot->WaitForScene(scene::kMenu);
    EXPECT_THAT(bot->TakeEvents(), Contains("click_Exitdelivery"));
}

}  // namespace
}  // namespace pup
