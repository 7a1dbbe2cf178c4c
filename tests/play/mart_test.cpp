/*
 * Plays visits to the mart from the menu's door to the end panel and checks the rules on the way.
 * Foods are picked from shelves and video carts into a cart of five, paid for on a receipt, then
 * opened and held at an eater's mouth until they are finished. The fixture prepares the save first
 * and enters afterwards, so a test can change the save in between. Most checks compare coins, the
 * shared mart manager's counters and what the screen shows, often in the middle of a flight, a
 * video or an animation.
 */
#include "bot/plays/mart.h"

#include <gmock/gmock.h>

#include <set>

#include "bot/plays/mart_steps.h"
#include "bot/plays/menu.h"
#include "bot/sight.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/anim/rig.h"
#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frame/delivery_controller.h"
#include "frame/end_delivery_panel.h"
#include "frame/loading_panel.h"
#include "frame/scene_names.h"
#include "marts/camera_drag.h"
#include "marts/dogmart_manager.h"
#include "marts/eating_food_mart.h"
#include "marts/food_store_click.h"
#include "marts/mart_eater.h"
#include "marts/reward_carts.h"
#include "play/play_test.h"

namespace pup {
namespace {

using Markers = SaveData::ButtonMenuCheckIndex;
using testing::ElementsAre;

// The menu's door opens at level 3, so this is well past it.
constexpr int kLevelWithMart = 10;
// Enough that price does not stop a cart in the tests about other rules.
constexpr int kRich = 5000;

class MartTest : public PlayTest {
protected:
    // Marks the tour as done, since otherwise the first visit pans along the aisle while the
    // buttons wait. A spirit is chosen by its element index, so 0 is a real choice and kNone
    // stands for no spirit. Stops at the menu, leaving room to alter the save before Enter.
    void Arrive(int coins, bool withSpirit = false) {
        LaunchHome(kLevelWithMart, coins);
        Save().buttonMenu.openDogmart = Markers::kToured;
        Save().shopDataDecor[decor::kSpirit].elementSelect = withSpirit ? 0 : SaveData::ShopDataDecorSave::kNone;
    }
    void Enter() {
        EnterMart(*bot);
        WaitForAisle(*bot);
    }
    void Visit(int coins, bool withSpirit = false) {
        Arrive(coins, withSpirit);
        Enter();
    }

    // Call it only once the mart has been entered, as it dereferences the scene's manager.
    static DogmartManager& Shop() { return *DogmartManager::dogmartManager; }
    static int Coins() { return Save().level.playerMoney; }
    static float CameraX() { return View::Main().centre.x; }
    // Slots follow the order of picking, and at() throws if nothing was paid for at that slot.
    static EatingFoodMart& Bought(int slot) { return *Shop().paymentFoods.at(slot); }
    // Finds the first pick whose present food has this name. The shelves are searched along with
    // the carts, as both lie below the carts' node. The reference is to the place, not to the
    // food: after a restock the same pick holds another one. A name that is not on offer throws,
    // which ends the test with the food's name instead of passing on a null pointer.
    static const FoodStoreClick& OnOffer(std::string_view food) {
        for (const FoodStoreClick* pick : Shop().rewardCarts->node.GetAllBelow<FoodStoreClick>()) {
            if (pick->Item()->nameFood == food) return *pick;
        }
        throw std::logic_error(std::string(food) + " is not on offer");
    }

    // Takes the foods one after another. A name may be repeated, and some tests pass foods that
    // the mart is expected to refuse, so check the count afterwards.
    void Pick(std::initializer_list<const char*> foods) {
        for (const char* food : foods) PickFood(*bot, OnOffer(food));
    }
    // Pans first because the offer may be off screen. A failed ASSERT here leaves only this
    // helper; the calling test runs on.
    void WatchOffer(const Node& offer) {
        PanTo(*bot, offer);
        bot->Tap(offer);
        ASSERT_TRUE(bot->WatchVideo());
    }
    // The pause lets the food get out of the cart before the next action. The test that pays
    // during this movement taps the button itself.
    void PutBack() {
        bot->Tap("PutBack");
        bot->Wait(0.3f);
    }
    // Bought(0) is evaluated before the wait starts, which works because the paid foods are
    // already listed once Pay has been accepted.
    void PayAndSit() {
        bot->Tap("Pay");
        bot->Tap("PayReceipt");
        bot->WaitFor(Bought(0));
        bot->Step();
    }
    // Leaves the finger down, so that the caller decides how long the food is held and when to
    // release it.
    void HoldAtMouth(const MartFood& food, const Target& mouth) {
        OpenFood(*bot, food);
        bot->Press(food);
        bot->Move(mouth);
    }
};

TEST_F(MartTest, AFullCartIsPaidForAndEatenWithOrWithoutASpirit) {
    Arrive(kRich);
    for (const bool withSpirit : {false, true}) {
        // Changed between visits of the same launch, so the second round also shows that the mart
        // reads the choice anew.
        Save().shopDataDecor[decor::kSpirit].elementSelect = withSpirit ? 1 : SaveData::ShopDataDecorSave::kNone;
        const int before = Coins();
        // Empties the list, so that the events read below belong to this visit alone.
        bot->TakeEvents();
        RunScript("play mart");
        // Each price comes back, but for two halves that were charged as a whole coin.
        EXPECT_NEAR(Coins(), before + 5 * EatingFoodMart::kFinishBonus + EndDeliveryPanel::kCoinEarn, 1);
        std::vector<std::string> events = bot->TakeEvents();
        // The flag is compared as a number: one such event with a spirit, none without.
        EXPECT_EQ(std::ranges::count(events, "buybooth_Spirit"), withSpirit);
        // Drops everything but the mart's own steps, so that their exact order can be compared.
        std::erase_if(events, [](const std::string& name) { return name.find("dogmart") == std::string::npos; });
        EXPECT_THAT(events,
                    ElementsAre("stepdogmart_1", "stepdogmart_2", "stepdogmart_3", "completedogmart", "stepdogmart_4"));
    }
}

// Makes twelve visits, two stock lists by six slots, and strikes each eaten food off a set built
// from the shelf data. A food that no visit reaches stays in the set and fails the test at the
// end.
TEST_F(MartTest, EveryFoodOfTheMartIsEatenToItsEndAndPaysItsPriceAndTheBonus) {
    Arrive(kRich, true);
    std::set<std::string> uneaten;
    for (const auto& shop : DataController::ins->martData.timeFoods) {
        for (const auto& list : shop.foodMarts) {
            for (const auto& food : list.foodMartTypes) uneaten.insert(food.nameFood);
        }
    }
    for (const int list : {0, 1}) {
        for (const int firstSlot : {0, 1, 2, 3, 4, 5}) {
            // Has to be written before entering, so that all three shelves are filled from the
            // same list.
            Save().dogMart.indexShop = {list, list, list};
            Enter();
            // One food from the same slot of each of the three shelves; the tub and the
            // microwave's dish make five.
            for (const auto& shelf : Shop().shelves) PickFood(*bot, *shelf[firstSlot].pick);
            // The two carts fill the cart. The popcorn cart shows its flavours in turn, one that is still to be eaten
            // among them.
            const RewardCarts& carts = *Shop().rewardCarts;
            const auto& popcorns = DogmartManager::Stock(DogmartManager::kPopcorn, 0);
            // The cart shows only a picture, so its sprite name is matched to a popcorn and that
            // popcorn's name is looked up in the set.
            const auto shownIsUneaten = [&] {
                for (const auto& popcorn : popcorns) {
                    if (carts.randomPopcornIMG->sprite->name == popcorn.imgFood)
                        return uneaten.contains(popcorn.nameFood);
                }
                return false;
            };
            // Once every flavour is eaten there is nothing left to wait for, and waiting would
            // never end.
            const auto popcornLeft = [&] {
                return std::ranges::any_of(popcorns,
                                           [&](const auto& popcorn) { return uneaten.contains(popcorn.nameFood); });
            };
            const Node& popcornOffer = *carts.adsShopCartOb[RewardCarts::kPopcornOffer];
            // Panning before the wait keeps the time between seeing the flavour and tapping it
            // short; the flavour might change during a long pan.
            PanTo(*bot, popcornOffer);
            if (popcornLeft()) bot->WaitUntil("a flavour that is still to be eaten", shownIsUneaten);
            WatchOffer(popcornOffer);
            PickFood(*bot, *carts.shopAds[0]->GetBelow<FoodStoreClick>());
            WatchOffer(*carts.adsShopCartOb[RewardCarts::kMicrowaveOffer]);
            PickFood(*bot, *carts.microwaveFood);
            PayAndSit();
            for (const auto& food : Shop().paymentFoods) {
                SCOPED_TRACE(food->item.nameFood);
                uneaten.erase(food->item.nameFood);
                const int before = Coins();
                FeedFood(*bot, *food);
                // The fraction of a price is dropped when it is paid back: a price of 20.5 would
                // give 20 + 300 = 320.
                EXPECT_EQ(Coins() - before, static_cast<int>(food->item.priceFood) + 300);
                EXPECT_EQ(food->eatingCount, food->item.skinIndex);
                const TypeItemMenu kind = food->item.typeItemMenu;
                // These two kinds leave something on the table after the last bite; the others
                // disappear.
                EXPECT_EQ(food->node.IsActive(),
                          kind == TypeItemMenu::Keo1Phan || kind == TypeItemMenu::Keo1PhanDelaiDia);
            }
            // Leads back out, since the next round enters the mart again.
            LeaveByEndPanel(*bot);
        }
    }
    EXPECT_THAT(uneaten, testing::IsEmpty());
}

TEST_F(MartTest, AVisitWithoutCoinsIsSimplyLeft) {
    // Too little for the script to buy anything, so it has to find its way out with the coins
    // untouched.
    Arrive(12);
    RunScript("play mart");
    EXPECT_EQ(Coins(), 12);
}

TEST_F(MartTest, TheFirstVisitToursTheAisleWhileEveryButtonWaits) {
    Arrive(kRich);
    // Replaces the mark set by Arrive, so that the tour takes place.
    Save().buttonMenu.openDogmart = Markers::kNewBadge;
    EnterMart(*bot);
    bot->Tap("ExitMart");
    // The tour runs from the aisle's start at -15.5 to about 0 and back. It is saved as done at
    // the far end already, while the buttons still wait.
    bot->WaitUntil("the tour's far end", [] { return CameraX() > -0.2f; });
    EXPECT_EQ(Save().buttonMenu.openDogmart, Markers::kToured);
    bot->Tap("ExitMart");
    EXPECT_FALSE(IsCoverShown());
    WaitForAisle(*bot);
    EXPECT_FLOAT_EQ(CameraX(), -15.5f);

    // Moves the camera off the start before leaving: the cover must close where the camera is, or
    // it would miss the view.
    PanTo(*bot, OnOffer("BananaMilk").node);
    bot->Tap("ExitMart");
    EXPECT_FLOAT_EQ(Cover().node.WorldPosition().x, CameraX());
}

TEST_F(MartTest, TheAisleFollowsTheFingerToItsEndAndADragPicksNothing) {
    Visit(kRich);
    // A flick and a slow drag must move the aisle equally far. The finger goes 150 pixels left and
    // the camera 1.5 units right, 100 pixels to a unit.
    for (const float seconds : {0.1f, 2.0f}) {
        const float before = CameraX();
        // Looked up again in each round, because the drag before it has moved the shelf on screen.
        const Vec2 from = bot->WaitFor(OnOffer("SaltedChips"));
        bot->Drag(Target::Pixel(from), Target::Pixel(from - Vec2{150, 0}), seconds);
        EXPECT_NEAR(CameraX(), before + 1.5f, 0.01f);
        EXPECT_EQ(Shop().countFood, 0);
    }
    // Too short to cancel the tap, but too quick to be one.
    const Vec2 from = bot->WaitFor(OnOffer("SaltedChips"));
    bot->Drag(Target::Pixel(from), Target::Pixel(from - Vec2{25, 0}), 0.02f);
    EXPECT_EQ(Shop().countFood, 0);
    // Two swipes of 680 pixels ask for 13.6 units back, while the drags above gained little more
    // than 3, so it is the aisle's end that stops the camera.
    for (int swipe = 0; swipe < 2; ++swipe) bot->Drag(Target::Pixel({20, 200}), Target::Pixel({700, 200}));
    EXPECT_FLOAT_EQ(CameraX(), CameraDrag::instance->claimMinXObj->WorldPosition().x + 3.6f);
}

TEST_F(MartTest, BothToursStayWithinTheAisleOnTheWidestScreen) {
    // Must be set before the launch. A wider view reaches the ends of the aisle sooner, which
    // leaves the tours less room.
    options.launch.screenSize = {1536, 2048};
    Arrive(kRich);
    Save().buttonMenu.openDogmart = Markers::kNewBadge;
    for (const auto enter : {EnterMart, EnterNoelMart}) {
        enter(*bot);
        // Clamping must leave the camera exactly where it is; a changed x would mean that the tour
        // had gone past an end. It is repeated for as long as the buttons are locked.
        const auto withinEnds = [] { ASSERT_EQ(CameraDrag::instance->ClampCamera({CameraX(), 0}).x, CameraX()); };
        bot->RepeatUntil("the tour's end", MartController::IsUnlocked, withinEnds);
        bot->Tap("ExitMart");
        PlayHome(*bot);
    }
}

TEST_F(MartTest, ADragOverAPopupOrAVideoLeavesTheAisleWhereItIs) {
    Visit(kRich);
    const float before = CameraX();
    // The order matters: the first button opens the popup in which the second one starts a video.
    for (const char* opener : {"Restock0", "ResetmartAds"}) {
        bot->Tap(opener);
        bot->Wait(1);
        // On a free aisle these 400 pixels would move the camera by 4 units.
        bot->Drag(Target::Pixel({600, 1150}), Target::Pixel({200, 1150}));
        EXPECT_FLOAT_EQ(CameraX(), before) << opener;
    }
}

TEST_F(MartTest, TheTotalIsComparedWithItsHalvesAndChargedWithout) {
    // Half a coin short of the 42.5 that the two sweets cost together, so the total turns red and
    // Pay does nothing.
    Visit(42);
    Pick({"RainbowLollipop", "WatermelonPop"});
    EXPECT_TRUE(sight::ShowsText("Total: 42.5"));
    EXPECT_EQ(Shop().foodMoneyCountTxt->color, (Color{1, 0, 0, 1}));
    bot->Tap("Pay");
    EXPECT_FALSE(MartController::HasPayingBegun());

    // 43 covers 42.5, but only 42 are charged, which leaves 1.
    Save().level.playerMoney = 43;
    bot->Tap("Pay");
    // The receipt is written line by line; by now the first line is there and the second is not.
    // It can be paid before it is complete.
    bot->Wait(0.8f);
    EXPECT_TRUE(sight::ShowsText("1. Rainbow lollipop"));
    EXPECT_FALSE(sight::ShowsText("2. Watermelon pop"));
    bot->Tap("PayReceipt");
    // The coins are not taken by the tap itself but by the time the food is on the table.
    EXPECT_EQ(Coins(), 43);
    bot->WaitFor(Bought(0));
    EXPECT_EQ(Coins(), 1);
    EXPECT_FLOAT_EQ(CameraX(), 0);
}

TEST_F(MartTest, NeitherPayingNorPuttingBackActsWhileAPickFliesOrTheCartIsEmpty) {
    Visit(kRich);
    // On an empty cart this must do nothing. The same is tried again below, after the only cola
    // has gone back, and the count must stay at 0.
    PutBack();
    Pick({"Cola"});
    PutBack();
    PutBack();
    EXPECT_TRUE(sight::ShowsText("0/5"));
    Pick({"Cola"});
    // TapPick does not wait for the landing, so with 0.4 seconds between them two foods are in the
    // air together.
    TapPick(*bot, OnOffer("SalmonOnigiri"));
    bot->Wait(0.4f);
    TapPick(*bot, OnOffer("SaltedChips"));
    bot->Tap("PutBack");
    // countFoodCart counts what has landed: the cola and the onigiri, with the chips still flying.
    // Paying has to wait for them, and the put-back tapped before must have been ignored, or 3/5
    // would not be reached.
    bot->WaitUntil("the first to land", [] { return Shop().countFoodCart == 2; });
    bot->Tap("Pay");
    EXPECT_FALSE(MartController::HasPayingBegun());
    bot->Wait(1);
    EXPECT_TRUE(sight::ShowsText("3/5"));

    // Paid for while the chips are still rising out of the cart.
    bot->Tap("PutBack");
    bot->Tap("Pay");
    ASSERT_EQ(Shop().paymentFoods.size(), 2U);
    FinishMart(*bot);
    EXPECT_EQ(Coins(), kRich + 2 * EatingFoodMart::kFinishBonus + EndDeliveryPanel::kCoinEarn);
}

TEST_F(MartTest, AFullCartTakesNoMoreAndAPaidOneIsFrozen) {
    Visit(kRich);
    // Five colas at 50 make 250; the chips come sixth and must neither be taken nor added to the
    // total.
    Pick({"Cola", "Cola", "Cola", "Cola", "Cola", "SaltedChips"});
    EXPECT_TRUE(sight::ShowsText("Total: 250"));
    PutBack();
    bot->Tap("Pay");
    // The receipt keeps a finger from these buttons, so the rules behind them are tried directly.
    Shop().shelves[0][0].pick->ClickMe(DogmartManager::kNoodles);
    Shop().BackItemShop();
    Shop().PayCheckFoodMart();
    Shop().ClickResetTimeBTN(0);
    // One cola was put back before paying, so four remain, and none of the direct calls may change
    // that.
    EXPECT_EQ(Shop().countFood, 4);
    EXPECT_EQ(Shop().paymentFoods.size(), 4U);
    EXPECT_TRUE(Target("RestockPopup").Nodes().empty());
}

TEST_F(MartTest, ARestockDuringAFlightDoesNotChangeWhatLands) {
    Visit(kRich);
    const FoodStoreClick& slot = OnOffer("SpicyNoodles");
    // Shortens the countdown so that the restock falls due about 0.4 seconds after the tap, in the
    // middle of the flight.
    Save().dogMart.timeCountShop[0] = 2;
    bot->WaitUntil("the last second", [] { return Save().dogMart.timeCountShop[0] == 1; });
    bot->Wait(0.6f);
    bot->Tap(slot);
    bot->WaitUntil("the restock", [] { return Save().dogMart.indexShop[0] == 1; });
    ASSERT_TRUE(Shop().IsPickFlying());
    // The save has moved on to the next list, but the shelf keeps its old clock and old food until
    // the flying one has landed.
    EXPECT_TRUE(sight::ShowsText("00 : 00 : 01"));
    EXPECT_EQ(slot.food->sprite->name, "mart/SpicyNoodles");
    bot->Wait(1.1f);
    EXPECT_TRUE(sight::ShowsText("06 : 00 : 00"));
    EXPECT_EQ(slot.food->sprite->name, "mart/MisoNoodles");
    // The cart holds the noodles that were tapped. Putting them back has to take off the same
    // price, or the total would not return to 0.
    EXPECT_TRUE(sight::ShowsText("Total: 120"));
    PutBack();
    EXPECT_TRUE(sight::ShowsText("Total: 0"));
    EXPECT_FALSE(bot->CanPress("Pay"));
}

TEST_F(MartTest, AShelfRestocksForCoinsOrAWatchedVideoAndItsCountdownRestsOutside) {
    Visit(250);
    // A reference into the live save, so each check below reads the state of that moment.
    const SaveData::DogMart& saved = Save().dogMart;
    // Brings the second shelf, index 1, and its restock button into view.
    PanTo(*bot, OnOffer("BananaMilk").node);
    const auto restock = [&](const char* button) {
        bot->Tap("Restock1");
        bot->Tap(button);
    };
    restock("ResetmartCoin");
    // Only the shelf that was asked for moves to its next list.
    EXPECT_THAT(saved.indexShop, ElementsAre(0, 1, 0));
    EXPECT_THAT(saved.notifiaction, ElementsAre(1, 2, 1));
    restock("ResetmartCoin");
    EXPECT_EQ(Coins(), 50);
    restock("ResetmartAds");
    bot->SkipVideo();
    EXPECT_EQ(saved.indexShop[1], 1);
    // The skipped video changed nothing and left the popup open, so the shelf's own button is not
    // needed again.
    bot->Tap("ResetmartAds");
    bot->WatchVideo();
    // From list 1 the watched video leads back to list 0, and the countdown starts afresh at six
    // hours, 21600 seconds.
    EXPECT_EQ(saved.indexShop[1], 0);
    EXPECT_NEAR(saved.timeCountShop[1], 21600, 1);

    bot->Tap("ExitMart");
    bot->WaitForScene(scene::kMenu);
    // A copy, unlike the reference above; comparing the live vector with itself would prove
    // nothing.
    const std::vector<double> left = saved.timeCountShop;
    bot->Wait(5);
    EXPECT_EQ(saved.timeCountShop, left);
}

TEST_F(MartTest, VideosGiveThreeDifferentPopcornsAndTheMicrowavesDishWhichReturnWhenPutBack) {
    // Without a coin, everything in the cart has to come from videos.
    Visit(0);
    const RewardCarts& carts = *Shop().rewardCarts;
    std::set<std::string> flavours;
    std::vector<const FoodStoreClick*> tubs;
    // Each video fills the next place on the cart. The set of names shows that no flavour comes
    // twice, and with all places filled the offer disappears.
    for (const auto& place : carts.shopAds) {
        WatchOffer(*carts.adsShopCartOb[RewardCarts::kPopcornOffer]);
        tubs.push_back(place->GetBelow<FoodStoreClick>());
        flavours.insert(tubs.back()->Item()->nameFood);
    }
    EXPECT_EQ(flavours.size(), 3U);
    EXPECT_FALSE(carts.adsShopCartOb[RewardCarts::kPopcornOffer]->IsActive());
    PickFood(*bot, *tubs[1]);
    EXPECT_FALSE(tubs[1]->node.IsActive());

    // The dish cannot be taken before its video, so the count stays at the one tub.
    Pick({"MiniPizza"});
    EXPECT_EQ(Shop().countFood, 1);
    WatchOffer(*carts.adsShopCartOb[RewardCarts::kMicrowaveOffer]);
    // The video gives a single dish: the second attempt finds nothing, and the count is 2, not 3.
    Pick({"MiniPizza", "MiniPizza"});
    EXPECT_EQ(Shop().countFood, 2);
    PutBack();
    PutBack();

    // Dish and tub are back in their places and need no new video. With the other two tubs that
    // makes four foods.
    Pick({"MiniPizza"});
    for (const FoodStoreClick* tub : tubs) PickFood(*bot, *tub);
    FinishMart(*bot);
    EXPECT_EQ(Coins(), 4 * EatingFoodMart::kFinishBonus + EndDeliveryPanel::kCoinEarn);
}

TEST_F(MartTest, TheSpiritShelfSendsAPlayerWithoutASpiritToTheDecorShop) {
    Visit(kRich);
    // Tapped without waiting for a landing, since without a spirit nothing is picked.
    TapPick(*bot, OnOffer("SunStars"));
    EXPECT_EQ(Shop().countFood, 0);
    bot->Tap("ToDecor");
    // A request left for the menu, which opens the decor shop when it loads.
    EXPECT_TRUE(DataParam::Get().straightToDecor);
    bot->WaitForScene(scene::kMenu);
}

TEST_F(MartTest, AFoodHeldOnPastItsEndIsPaidOnceAndGoesBack) {
    Visit(kRich);
    Pick({"SpicyNoodles", "SalmonOnigiri", "Cola"});
    PayAndSit();
    for (const int slot : {0, 1}) {
        EatingFoodMart& food = Bought(slot);
        const Vec2 place = food.node.WorldPosition();
        const int before = Coins();
        HoldAtMouth(food, MouthFor(food));
        // Far longer than the food lasts, with the finger down throughout; a second payment or a
        // stuck piece would show.
        bot->Wait(30);
        EXPECT_EQ(Coins() - before, static_cast<int>(food.item.priceFood) + 300);
        EXPECT_FALSE(Shop().isEating || food.piece->IsActive());
        // The food has returned to its place although the finger has not been lifted.
        EXPECT_LT(Distance(food.node.WorldPosition(), place), 0.001f);
        bot->Release();
    }
    // The cola is still closed, so the meal goes on.
    EXPECT_EQ(Shop().gamePlayState, GamePlayState::mukkbang);

    // Whoever asks, a finished food and a closed one take no bite.
    const int before = Coins();
    for (const int slot : {0, 2}) Bought(slot).EatingFood();
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Bought(2).eatingCount, MartFood::kClosed);
    EXPECT_EQ(Shop().countFood, 1);
}

TEST_F(MartTest, ThePhotoIsNeverTakenOfTheSettingsOrOfTheClosingCover) {
    Visit(kRich);
    Pick({"Cola"});
    PayAndSit();
    FeedFood(*bot, Bought(0));
    // The last food is eaten and the photo is near, so the settings must not open in front of it.
    bot->Tap("Settings");
    EXPECT_FALSE(sight::ShowsText("Music"));

    const Skeleton& dog = *Shop().dog->sg;
    bot->WaitUntil("the burp", [&] { return dog.CurrentAnimation() == "emoji_burp"; });
    // Leaves 0.2 seconds before the burp ends, so that the dog comes to rest while the cover is
    // closing, the moment at which the photo would be taken.
    bot->Wait(dog.GetRig().AnimationNamed("emoji_burp").duration - 0.2f);
    bot->Tap("ExitMart");
    bot->WaitUntil("the dog to rest", [] { return !Shop().dog->IsEating(); });
    EXPECT_FALSE(DeliveryController::instance->endDeliveryPanel->node.IsActive());
    PlayHome(*bot);
    // The end panel never came up, so its coins are missing from the sum.
    EXPECT_EQ(Coins(), kRich + EatingFoodMart::kFinishBonus);
}

TEST_F(MartTest, OnlyAnOpenFoodStillHeldAtItsOwnEatersMouthIsBitten) {
    Visit(kRich, true);
    Pick({"SalmonOnigiri", "Cola", "DawnCloud"});
    PayAndSit();
    EatingFoodMart& onigiri = Bought(0);
    EatingFoodMart& cola = Bought(1);
    EatingFoodMart& cloud = Bought(2);
    const Vec2 place = onigiri.node.WorldPosition();
    // The tap starts the opening, and the press follows before it is finished.
    bot->Tap(onigiri);
    bot->Press(onigiri);
    bot->Move(MouthFor(onigiri), 0.1f);
    EXPECT_FALSE(Shop().isEating) << "a package that is still opening is not carried";
    bot->Release();
    EXPECT_EQ(onigiri.node.WorldPosition(), place);

    // Let go while the dog opens wide, and another food grabbed in time for the bite.
    OpenFood(*bot, cola);
    HoldAtMouth(onigiri, MouthFor(onigiri));
    // Long enough for the dog to open its mouth, too short for the bite. Letting go now must
    // cancel it, even though another food is held when it would have come.
    bot->Wait(0.1f);
    ASSERT_EQ(Shop().dog->sg->CurrentAnimation(), "emoji_waitEat");
    bot->Release();
    bot->Press(cola);
    bot->Wait(1);
    // The cola is held at the spirit's mouth, and further down the spirit's cloud at the dog's;
    // neither eater takes the other's food.
    bot->Move(MouthFor(cloud));
    bot->Wait(2);
    bot->Release();
    HoldAtMouth(cloud, MouthFor(cola));
    bot->Wait(2);
    // kOpened means unwrapped but not bitten, which must hold for all three.
    for (const auto& food : Shop().paymentFoods) EXPECT_EQ(food->eatingCount, MartFood::kOpened) << food->item.nameFood;
}

TEST_F(MartTest, EachGrabOfAnAssortmentCarriesItsNextPieceAndGivesOneBite) {
    Arrive(kRich);
    // Macarons are on the second list of this shelf, so it is chosen before entering.
    Save().dogMart.indexShop[1] = 1;
    Enter();
    Pick({"Macarons"});
    PayAndSit();
    EatingFoodMart& box = Bought(0);
    for (const char* piece : {"Macarons/An_1", "Macarons/An_2"}) {
        HoldAtMouth(box, MouthFor(box));
        EXPECT_THAT(box.foodEatingSG->Skins(), ElementsAre(piece));
        // Ten seconds would be time for more, but one grab gives one bite. The next grab carrying
        // An_2 shows that no piece was passed over.
        bot->Wait(10);
        bot->Release();
    }
    EXPECT_THAT(box.foodSG->Skins(), ElementsAre("Macarons/3"));
}

}  // namespace
}  // namespace pup
