/*
 * Plays whole or partial visits to the Noel mart through the bot and compares coins, cart, skins
 * and events with what each step should leave. A visit runs in a fixed order: enter, pick foods,
 * pay, unpack the gift box, feed each food and leave by the end panel. The fixture's helpers wrap
 * those steps, and the tests read the live shop between them. Coins and stock lists live in the
 * save, so a test with several visits carries them from one to the next.
 */
#include "bot/plays/noel_mart.h"

#include <gmock/gmock.h>

#include "bot/monkey.h"
#include "bot/plays/mart_steps.h"
#include "bot/plays/menu.h"
#include "bot/sight.h"
#include "data/data_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "engine/text/localisation.h"
#include "engine/ui/image.h"
#include "frame/end_delivery_panel.h"
#include "frame/scene_names.h"
#include "marts/dogmart_noel_manager.h"
#include "marts/food_dogmart_noel_click.h"
#include "marts/food_noel_mart_controller.h"
#include "marts/mart_eater.h"
#include "marts/noel_gift_box.h"
#include "marts/noel_gift_carts.h"
#include "play/play_test.h"

namespace pup {
namespace {

using testing::ElementsAre;

constexpr int kRich = 5000;
// Paid on top of a food's price once it is eaten, so a food bought and eaten nets exactly this
// much.
constexpr int kBonus = 120;
constexpr int kEndReward = EndDeliveryPanel::kCoinEarn;

class NoelMartTest : public PlayTest {
protected:
    // Writes straight into the save. Tests that pick from the spirit shelf call it before they
    // enter.
    static void ChooseSpirit(bool chosen) {
        Save().shopDataDecor[decor::kSpirit].elementSelect = chosen ? 0 : SaveData::ShopDataDecorSave::kNone;
    }
    void Enter() {
        EnterNoelMart(*bot);
        WaitForAisle(*bot);
    }
    // Starts the game anew with its own save, while Enter alone begins another visit in the
    // running game.
    void Visit(int coins) {
        LaunchHome(1, coins);
        Enter();
    }

    // Dereferences the instance, so it may be called only once a visit has begun.
    static DogmartNoelManager& Shop() { return *DogmartNoelManager::instance; }
    static int Coins() { return Save().level.playerMoney; }
    // Slots follow the order of picking, and giants take one too: after RoastTurkey, FirCupcake
    // and GingerbreadHouse the cupcake is slot 1. A slot that does not exist throws.
    static FoodNoelMartController& Bought(int slot) { return *Shop().cartFoods.at(slot); }
    // One slot serves all giants in turn, so this same reference holds another item once a giant
    // has been eaten.
    static FoodNoelMartController& Giant() { return *Shop().giftBox->giantSlot; }
    static std::string_view DogDoes() { return Shop().dog->sg->CurrentAnimation(); }
    // Returns the shelf slot and not a lasting food: after a restock the same reference can hold
    // something else. An unknown name throws, which fails the test with that name in the message.
    static const FoodDogmartNoelClick& OnOffer(std::string_view food) {
        for (const FoodDogmartNoelClick* pick : Shop().giftCarts->node.GetAllBelow<FoodDogmartNoelClick>()) {
            if (pick->Item()->nameFood == food) return *pick;
        }
        throw std::logic_error(std::string(food) + " is not on offer");
    }

    void Pick(std::initializer_list<const char*> foods) {
        for (const char* food : foods) PickFood(*bot, OnOffer(food));
    }
    // The pause makes two calls in a row two separate put-backs. Tests that need the moment right
    // after the tap press the button themselves.
    void PutBack() {
        bot->Tap("PutBack");
        bot->Wait(0.4f);
    }
    void PayAndUnpack() {
        bot->Tap("Pay");
        bot->Tap("GiftBox");
        bot->Wait(2.5f);
    }
    // Leaves the finger down, so the caller decides when the food moves away or is released. It is
    // also used on a food that is already open.
    void HoldAtMouth(const MartFood& food) {
        OpenFood(*bot, food);
        bot->Press(food);
        bot->Move(MouthFor(food));
    }
    void ExpectEatenForItsReward(const FoodNoelMartController& food) {
        SCOPED_TRACE(food.item.nameFood);
        // Worked out before feeding, because the giants' slot may hold the next giant afterwards.
        // The cast drops a half coin: a price of 12.5 pays 12 + 120 = 132.
        const int expected = Coins() + static_cast<int>(food.item.priceFood) + kBonus;
        FeedFood(*bot, food);
        EXPECT_EQ(Coins(), expected);
    }
};

TEST_F(NoelMartTest, TheBotShopsPaysFeedsAndReturnsWithOrWithoutASpirit) {
    LaunchHome(1, kRich);
    for (const bool withSpirit : {false, true}) {
        ChooseSpirit(withSpirit);
        const int before = Coins();
        // Empties the event list, so that the launch or the previous pass adds nothing to the
        // counts below.
        bot->TakeEvents();
        RunScript("play noel-mart");
        // The price of each of the three foods goes out when it is picked and comes back when it
        // is eaten, which leaves three bonuses and the end reward.
        EXPECT_EQ(Coins(), before + 3 * kBonus + kEndReward);
        std::vector<std::string> events = bot->TakeEvents();
        EXPECT_EQ(std::ranges::count(events, "martxm_Spirit"), withSpirit);
        // Keeps the order of the remaining events, which ElementsAre then checks along with their
        // number.
        std::erase_if(
            events, [](const std::string& name) { return !name.starts_with("step") && !name.starts_with("complete"); });
        EXPECT_THAT(events, ElementsAre("stepdogmartxm_1", "stepdogmartxm_2", "completechristmas", "stepdogmartxm_3"));
    }
}

TEST_F(NoelMartTest, EveryStallFoodOfBothListsIsEatenToItsEndAndPaysItsPriceAndTheBonus) {
    LaunchHome(1, kRich);
    ChooseSpirit(true);
    for (const int list : {0, 1}) {
        // Each visit takes three neighbouring foods. 0, 3 and 6 cover slots 0 to 8 of the normal
        // shelf, and 9 turns to the spirit shelf, where 9 % 9 starts again at slot 0.
        for (const int first : {0, 3, 6, 9}) {
            Save().dogMartNoel.indexShop = {list, list};
            Enter();
            const auto& shelf = Shop().shelves[first < 9 ? DogmartNoelManager::kNormal : DogmartNoelManager::kSpirit];
            for (int slot = 0; slot < 3; ++slot) PickFood(*bot, *shelf[first % 9 + slot].pick);
            PayAndUnpack();
            for (const auto& food : Shop().cartFoods) {
                ExpectEatenForItsReward(*food);
                // An eaten KeoCa food vanishes, while the other types stay visible, back at their
                // place.
                EXPECT_EQ(food->node.IsActive(), food->item.typeItemMenu != TypeItemMenu::KeoCa);
                EXPECT_LT(Distance(food->node.position, food->place), 0.1f);
            }
            LeaveByEndPanel(*bot);
        }
    }
}

TEST_F(NoelMartTest, AVisitCanBeFinishedWhereverRandomFingersLeftIt) {
    LaunchHome(1, kRich);
    ChooseSpirit(true);
    for (int round = 0; round < 12; ++round) {
        Enter();
        // Rounds 0, 3, 6 and 9 let the fingers loose in the aisle with an empty cart. The others
        // first buy one food from each shelf and start at the laid table.
        if (round % 3 > 0) {
            for (const auto& shelf : Shop().shelves) PickFood(*bot, *shelf[round % shelf.size()].pick);
            PayAndUnpack();
        }
        // The round is the seed, so a failing round can be repeated on its own.
        Monkey monkey(*bot, round);
        // Stops early when the random touches have already led out of the mart.
        for (int action = 0; action < 80 && InScene(scene::kDogmartNoel); ++action) monkey.Play(1);
        RunScript("play on\nplay home");
    }
}

TEST_F(NoelMartTest, GiantsComeAfterTheNormalFoodsLastPickedFirstAndAllToTheSamePlace) {
    Visit(kRich);
    Pick({"RoastTurkey", "FirCupcake", "GingerbreadHouse"});
    PayAndUnpack();
    // Right after unpacking, the turkey is neither in its own cart slot nor in the giants' slot,
    // since a normal food is still to be eaten.
    EXPECT_FALSE(Giant().node.IsActive() || Bought(0).node.IsActive());
    FeedFood(*bot, Bought(1));
    EXPECT_FALSE(Bought(1).napkin->IsActive()) << "the table is cleared for the giants";
    for (const char* name : {"GingerbreadHouse", "RoastTurkey"}) {
        OpenFood(*bot, Giant());
        EXPECT_EQ(Giant().item.nameFood, name);
        EXPECT_LT(Distance(Giant().node.position, Giant().place), 0.1f);
        ExpectEatenForItsReward(Giant());
    }
    LeaveByEndPanel(*bot);

    Enter();
    Pick({"YuleLog", "BerryTrifle"});
    // YuleLog was picked first and so is served second. Its changed price has to travel from the
    // cart to the giants' slot, which the check between the two meals confirms.
    Bought(0).item.priceFood = 12.5f;
    PayAndUnpack();
    ExpectEatenForItsReward(Giant());
    EXPECT_EQ(Giant().item.priceFood, 12.5f);
    ExpectEatenForItsReward(Giant());
    bot->WaitUntil("the end", [] { return Shop().gamePlayState == GamePlayState::done; });
    EXPECT_THAT(Giant().foodSG->Skins(), ElementsAre("YuleLog/Full"));
}

TEST_F(NoelMartTest, APickIsChargedAtOnceWithoutItsHalfAndStaysChargedOnWalkingOut) {
    Visit(37);
    EXPECT_FLOAT_EQ(View::Main().centre.x, -11) << "the first visit's tour ends at the giants";
    // The cane costs 37.5, so 37 coins are refused, although only 37 would be taken.
    Pick({"CandyCane"});
    EXPECT_EQ(Shop().countFood, 0);
    Save().level.playerMoney = 97;
    TapPick(*bot, OnOffer("CandyCane"));
    EXPECT_EQ(Coins(), 60);
    EXPECT_TRUE(sight::ShowsText("-37.5"));
    // The pick has to land first, because a put-back during the flight does nothing.
    bot->Wait(1);
    bot->Tap("PutBack");
    // Just the 37 coins that were taken come back, although the text shows the half as well.
    EXPECT_EQ(Coins(), 97);
    EXPECT_TRUE(sight::ShowsText("+37.5"));

    // The cane takes 97 down to 60 and the second food uses up the rest. Leaving without paying
    // refunds nothing.
    Pick({"CandyCane", "GingerbreadMan"});
    bot->Tap("ExitMart");
    PlayHome(*bot);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(NoelMartTest, NeitherPayingNorPuttingBackActsOnAnEmptyCartOrBeforeEveryPickHasLanded) {
    Visit(kRich);
    Pick({"HotCocoa"});
    PutBack();
    // The second put-back meets an empty cart and must not refund again.
    PutBack();
    Shop().PayCheckFoodMart();  // The grey cover keeps a finger from the button.
    EXPECT_FALSE(MartController::HasPayingBegun());
    EXPECT_EQ(Coins(), kRich);

    Pick({"GingerbreadMan"});
    TapPick(*bot, OnOffer("CandyCane"));
    // Spaces out the two flights, so that there is a moment with two foods landed and the pies
    // still in the air.
    bot->Wait(0.4f);
    TapPick(*bot, OnOffer("MincePies"));
    // Foods in flight count towards the limit of three: one has landed and two are flying, so the
    // cupcake is refused.
    TapPick(*bot, OnOffer("FirCupcake"));
    EXPECT_TRUE(sight::ShowsText(Translate("fullcart")));
    // Ignored while foods are flying, which is why the cart still reaches 3/3 below.
    bot->Tap("PutBack");
    bot->WaitUntil("the first to land", [] { return Shop().countFoodCart == 2; });
    bot->Tap("Pay");
    EXPECT_FALSE(MartController::HasPayingBegun());
    bot->Wait(1);
    EXPECT_TRUE(sight::ShowsText("3/3"));

    // Paid for while the pies are still rising out of the cart. The dining room then covers the other buttons.
    bot->Tap("PutBack");
    bot->Tap("Pay");
    // From here the handlers are called directly, as no finger could reach the buttons. None of
    // them may act once paying has begun.
    Shop().shelves[DogmartNoelManager::kNormal][4].pick->ClickMe(DogmartNoelManager::kNormal);
    bot->Wait(1);
    Shop().BackItemShop();
    Shop().PayCheckFoodMart();
    Shop().ClickResetTimeBTN(DogmartNoelManager::kNormal);
    EXPECT_FALSE(Shows("RestockPopup"));
    RunScript("play on");
    // Two foods were eaten and the pies were refunded in full. A late pick or put-back that still
    // acted would shift this sum.
    EXPECT_EQ(Coins(), kRich + 2 * kBonus + kEndReward);
    EXPECT_EQ(std::ranges::count(bot->TakeEvents(), "stepdogmartxm_2"), 1) << "paid for once";
}

TEST_F(NoelMartTest, ARestockDuringAFlightChangesNeitherWhatLandsNorItsRefund) {
    Visit(kRich);
    const FoodDogmartNoelClick& slot = OnOffer("MincePies");
    // Panning comes before the countdown is set, so that the tap itself can follow at an exact
    // moment.
    PanTo(*bot, slot.node);
    Save().dogMartNoel.timeCountShop[0] = 2;
    bot->WaitUntil("the last second", [] { return Save().dogMartNoel.timeCountShop[0] == 1; });
    // One second is left on the counter, so waiting 0.6 puts the tap about 0.4 seconds before the
    // restock, with the food still in the air when the stock changes.
    bot->Wait(0.6f);
    bot->Tap(slot);
    bot->WaitUntil("the restock", [] { return Save().dogMartNoel.indexShop[0] == 1; });
    ASSERT_TRUE(Shop().IsPickFlying());
    bot->Wait(1);
    // The cart gets what was tapped, while the slot already shows the new list's food.
    EXPECT_EQ(Bought(0).item.nameFood, "MincePies");
    EXPECT_EQ(slot.food->sprite->name, "noel/Panettone");
    PutBack();
    EXPECT_EQ(Coins(), kRich);

    PanTo(*bot, OnOffer("JellyBells").node);
    bot->Tap("Restock2");
    bot->Tap("ResetmartCoinXM");
    EXPECT_THAT(Save().dogMartNoel.indexShop, ElementsAre(1, 1));
    EXPECT_THAT(Save().dogMartNoel.notifiaction, ElementsAre(1, 2));
}

TEST_F(NoelMartTest, EachGiftIsWonOnceAndCanBeTakenAgainAfterARefusalOrAPutBack) {
    Visit(kRich);
    const NoelGiftCarts& carts = *Shop().giftCarts;
    WinGift(*bot, false);
    EXPECT_THAT(carts.rainDeer->Skins(), ElementsAre("reindeer2"));
    Pick({"CandyCane", "CandyCane"});
    WinGift(*bot, true);
    EXPECT_EQ(Shop().countFood, 3);

    PutBack();
    PutBack();
    // The two put-backs have left one food. The gift can be taken again, but its second pick adds
    // nothing, so the count is 2 and not 3.
    Pick({"SantasStocking", "SantasStocking"});
    EXPECT_EQ(Shop().countFood, 2);
    PutBack();
    EXPECT_THAT(carts.santaClause->Skins(), ElementsAre("santa3"));
    Pick({"SantasStocking"});
    PayAndUnpack();
    // The carrot has kept slot 0, as the put-backs took the foods that came after it.
    EXPECT_EQ(Bought(0).item.nameFood, "CandiedCarrot");
    RunScript("play on");
    // Both foods of this meal are gifts, and each still nets just the bonus.
    EXPECT_EQ(Coins(), kRich + 2 * kBonus + kEndReward);
}

TEST_F(NoelMartTest, ADrinkGoesDownOnlyWhileItIsAtTheMouthAndStopsWhenItIsFinished) {
    Visit(kRich);
    Pick({"HotCocoa", "CandyCane"});
    PayAndUnpack();
    FoodNoelMartController& cocoa = Bought(0);
    const Target aside = Target::Pixel({620, 1100});
    // A tenth of a second at the mouth is too short for a sip, and 0.8 seconds give one. The four
    // seconds aside with the finger still down add none.
    for (const auto& [seconds, sips] : {std::pair(0.1f, 0), std::pair(0.8f, 1)}) {
        HoldAtMouth(cocoa);
        bot->Wait(seconds);
        bot->Move(aside);
        bot->Wait(0.1f);
        EXPECT_EQ(DogDoes(), "emoji_melt");
        bot->Wait(4);
        bot->Release();
        EXPECT_EQ(cocoa.eatingCount, MartFood::kOpened + sips);
    }

    const int before = Coins();
    HoldAtMouth(cocoa);
    bot->WaitUntil(
        "the last sip", [&] { return cocoa.isDoneEating; }, 1.6f);
    EXPECT_EQ(DogDoes(), "emoji_melt");
    // The finger is never lifted here: holding on to an empty cup must neither pay again nor keep
    // the dog eating.
    bot->Wait(10);
    EXPECT_EQ(Coins(), before + 80 + kBonus);
    EXPECT_FALSE(Shop().isEating || Shop().dog->IsEating() || cocoa.hut->IsActive());
}

TEST_F(NoelMartTest, APortionReturnsWhenLetGoAndAPackageIgnoresTouchesWhileItOpens) {
    Visit(kRich);
    Pick({"PlumPudding", "MincePies", "GingerbreadMan"});
    PayAndUnpack();
    // Pressing an opened food lifts a portion out, so the dish changes to the skin without it, and
    // letting go away from the mouth restores "/1".
    for (const auto& [slot, without] : {std::pair(0, "/4"), std::pair(1, "/2")}) {
        const FoodNoelMartController& food = Bought(slot);
        OpenFood(*bot, food);
        bot->Press(food);
        EXPECT_THAT(food.foodSG->Skins(), ElementsAre(food.item.nameFood + without));
        bot->Release();
        EXPECT_THAT(food.foodSG->Skins(), ElementsAre(food.item.nameFood + "/1"));
    }
    const FoodNoelMartController& man = Bought(2);
    bot->Tap(man);
    // Comes straight after the tap that starts the opening, so the press falls within it.
    bot->Press(man);
    bot->Move(MouthFor(man), 0.1f);
    EXPECT_FALSE(Shop().isEating) << "a package that is still opening is not carried";
    bot->Release();
    EXPECT_LT(Distance(man.node.position, man.place), 0.1f);
}

}  // namespace
}  // namespace pup
