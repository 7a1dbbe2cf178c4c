// The decorations shop and the spirit, played from the menu.
#include "bot/plays/shop.h"

#include <gmock/gmock.h>

#include "bot/plays/menu.h"
#include "bot/sight.h"
#include "data/data_controller.h"
#include "data/equipped.h"
#include "engine/anim/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "frame/dog_actor.h"
#include "menu/menu_controller.h"
#include "menu/room_decor.h"
#include "menu/shop/shop_manager.h"
#include "menu/spirit_property.h"
#include "play/play_test.h"

namespace pup {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kRich = 50'000;
constexpr int kSprout = 0;
constexpr int kEmber = 1;

int Coins() {
    return Save().level.playerMoney;
}

const auto& Elements(int category) {
    return Content().shopDecorData.at(category).decorTypes;
}

// Compares the menu's room with the equipped element of each category. All categories but the
// spirit are dereferenced without a check, so something has to be equipped in them before this is
// called.
void ExpectTheRoomToShowWhatIsEquipped() {
    const RoomDecor& room = *Menu().room;
    const auto spriteOf = [](int category) { return FindSprite(Equipped(category)->elementSprite); };
    // The dog wears exactly two skins in this order: its own, known by the prefix before the
    // slash, and then the clothes.
    EXPECT_THAT(room.dog->skeleton.Skins(),
                ElementsAre(testing::StartsWith(Equipped(decor::kDogSkin)->nameElement + "/"), EquippedClothesSkin()));
    EXPECT_TRUE(room.photoDogImg->sprite == spriteOf(decor::kDogSkin));
    EXPECT_TRUE(room.backgroundSpr->sprite == spriteOf(decor::kBackground));
    EXPECT_TRUE(room.decorTableImg->sprite == spriteOf(decor::kTable));
    EXPECT_TRUE(room.decorFoodImg->sprite == spriteOf(decor::kPlate));
    // Only some tables name a cloth; for the others the cloth's node has to be switched off.
    EXPECT_EQ(room.decorTableClothImg->node.IsActive(), !Equipped(decor::kTable)->elementTableCloth.empty());

    const Skeleton& spirit = *Menu().spiritProperty->spirit;
    // This is null as long as no spirit is equipped. The skeleton must then stand still, and its
    // skins are left unchecked.
    const auto* equipped = Equipped(decor::kSpirit);
    EXPECT_EQ(spirit.IsRunning(), equipped != nullptr);
    if (equipped) {
        EXPECT_THAT(spirit.Skins(), ElementsAre(equipped->nameDefaultSkin));
    }
}

// In the Christmas look the shop lists the elements in another order than the content's.
class ShopInEitherLook : public PlayTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Looks, ShopInEitherLook, testing::Values("xmas=0", "xmas=1"));

// Obtains the elements of each category one after another with the coins of a rich player, then
// restarts to see that both the choices and the ownership were stored.
TEST_P(ShopInEitherLook, EveryElementCanBeHadShowsAtOnceAndIsKeptAfterARestart) {
    Set(GetParam());
    LaunchHome(1, kRich);
    for (int category = 0; category < decor::kCategoryCount; ++category) {
        // Ends on element 1, having come back to the one that the player began with.
        const int count = static_cast<int>(Elements(category).size());
        // With four elements the turns 2, 3, 4 and 5 give the elements 2, 3, 0 and 1, so each is
        // visited once and element 1 stays equipped for the check after the restart.
        for (int turn = 2; turn < count + 2; ++turn) {
            const content::ElementDecorType& element = Elements(category)[turn % count];
            SCOPED_TRACE(element.where);
            const int before = Coins();
            ObtainDecor(*bot, category, element.indexDecor);
            // Only an element sold for coins may change the balance; one had in another way has to
            // leave it as it was.
            EXPECT_EQ(before - Coins(), element.elementShopType == State::money ? element.elementMoney : 0);
            EXPECT_TRUE(sight::ShowsText(std::to_string(Coins())));
            ExpectTheRoomToShowWhatIsEquipped();
            // The tap is also the check: a certificate must come up for an ordinary spirit and for
            // nothing else. Closing it clears the way for the next element.
            EXPECT_EQ(bot->TryTap("Certificate/Close"), category == decor::kSpirit && !element.isSpecialSpirit);
        }
    }

    const int left = Coins();
    PlayHome(Relaunch());
    ExpectTheRoomToShowWhatIsEquipped();
    for (int category = 0; category < decor::kCategoryCount; ++category) {
        EXPECT_EQ(Equipped(category)->indexDecor, 1);
        // Element 2 was obtained before the restart, so its button must offer to equip it, and the
        // coins must still be the same after all categories.
        TapDecor(*bot, category, 2);
        bot->Tap("Equip");
    }
    EXPECT_EQ(Coins(), left);
}

using Shop = PlayTest;

TEST_F(Shop, TooFewCoinsOrASkippedVideoGiveNothingAndTheExactPriceIsEnough) {
    constexpr int kPriced = 1;
    constexpr int kForAVideo = 2;
    LaunchHome();
    const int price = Elements(decor::kPlate)[kPriced].elementMoney;
    // One coin short of the price is the nearest case that must fail. Tapping the button all the
    // same shows that the refusal does not rest on the warning alone.
    Save().level.playerMoney = price - 1;
    TapDecor(*bot, decor::kPlate, kPriced);
    EXPECT_TRUE(Shows("TooDear"));
    bot->Tap("Buy");
    TapDecor(*bot, decor::kPlate, kForAVideo);
    bot->Tap("Unlock");
    bot->WaitFor("SkipVideo");
    // Breaking off the video must leave the element locked, so the coins, the equipped plate and
    // the ownership are checked together for both failed attempts.
    bot->SkipVideo();
    bot->Wait(1);
    EXPECT_EQ(Coins(), price - 1);
    EXPECT_EQ(Equipped(decor::kPlate)->indexDecor, 0);
    EXPECT_FALSE(ShopManager::shop->IsOwned(kPriced) || ShopManager::shop->IsOwned(kForAVideo));

    // With exactly the price the purchase goes through and leaves 0. Tapping the owned plate
    // afterwards must not bring up the money popup, though no coins are left.
    Save().level.playerMoney = price;
    TapDecor(*bot, decor::kPlate, kPriced);
    EXPECT_FALSE(Shows("TooDear"));
    bot->Tap("Buy");
    EXPECT_EQ(Coins(), 0);
    TapDecor(*bot, decor::kPlate, kPriced);
    EXPECT_FALSE(Shows("MoneyPopup"));
}

TEST_F(Shop, ReopensOnItsLastTabWithOnePreviewInEachCellAndItsBadgesGone) {
    LaunchHome();
    EXPECT_TRUE(Shows("Decor/Badge"));
    // The spirit tab comes twice, so that its badge is checked both before and after the first
    // visit.
    for (const int category : {decor::kClothes, decor::kSpirit, decor::kTable, decor::kSpirit, decor::kDogSkin}) {
        // Read before the tab is opened, since the visit itself may change the saved value. In the
        // first round the shop is still shut and the badge goes unchecked; later rounds start with
        // the shop open, because each one ends by reopening it.
        const bool spiritsUnseen = Save().buttonMenu.openSpiritType == 0;
        if (Shows("Shop")) {
            EXPECT_EQ(Shows("Tab/Badge"), spiritsUnseen);
        }
        OpenShopTab(*bot, category);
        PlayHome(*bot);
        EXPECT_FALSE(Shows("Decor/Badge"));
        bot->Tap("Decor");
        bot->Wait(1);
        EXPECT_EQ(ShopManager::shop->DecorType(), category);
        // Counts the active children of the nodes named Preview. A preview left over from the tab
        // before would make the number larger than that of the elements.
        const auto previews =
            sight::ActiveNodes([](const Node& node) { return node.Parent() && node.Parent()->name == "Preview"; });
        EXPECT_EQ(previews.size(), Elements(category).size());
    }
    EXPECT_FALSE(Shows("Tab/Badge"));
}

TEST_F(Shop, ACellLeftEmptyByAShorterTabIgnoresTheRefresh) {
    LaunchHome(1, kRich);
    // The test only means something if the plates fill fewer cells than the dog skins did, so this
    // is asserted first.
    ASSERT_LT(Elements(decor::kPlate).size(), Elements(decor::kDogSkin).size());
    OpenShopTab(*bot, decor::kDogSkin);
    ObtainDecor(*bot, decor::kPlate, 1);
    EXPECT_EQ(Target("Element").Nodes().size(), Elements(decor::kPlate).size());
    EXPECT_EQ(Target("Element/Chosen").Nodes().size(), 1u);
}

TEST_F(Shop, ADoubleTapBuysOnceAndClosesOnce) {
    LaunchHome(1, kRich);
    // The place is fixed as a pixel before the first tap, so the second one lands there even if
    // the button has gone by then. Taking the events beforehand leaves only those that the two
    // taps cause.
    const auto tapTwice = [this](const char* button) {
        bot->WaitFor(button);
        bot->Wait(1);
        bot->TakeEvents();
        const Target place = Target::Pixel(*Target(button).Place());
        bot->Tap(place);
        bot->Tap(place);
    };
    TapDecor(*bot, decor::kPlate, 1);
    tapTwice("Buy");
    EXPECT_EQ(kRich - Coins(), Elements(decor::kPlate)[1].elementMoney);
    tapTwice("CloseShop");
    EXPECT_EQ(bot->TakeEvents().size(), 1u) << "the second tap began the closing again";
}

class Spirit : public PlayTest {
protected:
    // Leaves the shop again after obtaining the spirit, because the claim buttons are looked for
    // in the menu.
    void Adopt(int spirit) {
        ObtainDecor(*bot, decor::kSpirit, spirit);
        PlayHome(*bot);
    }
    // Needs a spirit whose reward is due. It compares the coins before and after, so it works with
    // any balance, and it ends by making sure that the reward cannot be claimed again at once.
    void ExpectToCollect(int spirit) {
        const int before = Coins();
        bot->Tap("ClaimSpirit");
        bot->Tap("ClaimCoins");
        PlayHome(*bot);
        EXPECT_EQ(Coins() - before, Elements(decor::kSpirit)[spirit].elementReward);
        EXPECT_FALSE(Shows("ClaimSpirit"));
    }
};

TEST_F(Spirit, EachPaysOnceADayAndTheCoinsWaitThroughAVisitElsewhere) {
    LaunchHome(1, kRich);
    // The second spirit can be claimed on the same day as the first, so the daily limit is kept
    // for each spirit on its own.
    for (const int spirit : {kSprout, kEmber}) {
        Adopt(spirit);
        ExpectToCollect(spirit);
    }
    // Going back to a spirit already claimed today must not renew its reward.
    Adopt(kSprout);
    EXPECT_FALSE(Shows("ClaimSpirit"));
    PlayHome(Relaunch(1));
    EXPECT_FALSE(Shows("ClaimSpirit"));
    // The countdown runs to midnight, so 12 hours and fifty-odd minutes left means a time between
    // 11:00 and 11:10. The text stops after the 5 to allow for the minutes that play has taken.
    EXPECT_TRUE(sight::ShowsText("12h:5"));

    PlayHome(Relaunch(24));
    EXPECT_TRUE(Shows("ClaimSpirit"));
    // The reward is due now but is left lying while the player goes to the stream and back; it
    // must still be there to collect.
    EnterStream(*bot);
    RunScript("tap Settings\ntap BackHome\nuntil StartLive");
    ExpectToCollect(kSprout);
}

TEST_F(Spirit, CountsDownToMidnightAndIsThenDueAgain) {
    // Starts one minute before midnight, so the countdown shows zero minutes and the reward falls
    // due within the 60 seconds allowed below.
    options.now = DateTime(2026, 3, 2, 23, 59);
    LaunchHome(1, kRich);
    Adopt(kSprout);
    ExpectToCollect(kSprout);
    EXPECT_THAT(RunScript("list"), HasSubstr(" 00m:"));
    bot->WaitFor("ClaimSpirit", 60);
    // The reward may not come before the new day begins, and at most 1.1 seconds after it.
    const double pastMidnight = bot->Clock().Now().SecondsSince(DateTime(2026, 3, 3));
    EXPECT_GE(pastMidnight, 0);
    EXPECT_LT(pastMidnight, 1.1);
    ExpectToCollect(kSprout);
    EXPECT_TRUE(sight::ShowsText("23h:59m"));
}

TEST_F(Spirit, OnesCountdownDoesNotRunOnForTheNext) {
    LaunchHome(1, kRich);
    Adopt(kSprout);
    ExpectToCollect(kSprout);
    Adopt(kEmber);
    bot->Wait(2);
    // Only the first spirit was claimed, so only its countdown may run. The second one's count
    // must stay 0 after two seconds on show.
    EXPECT_EQ(Save().spiritRewardTimeCounts[kEmber].timCount, 0);
}

TEST_F(Spirit, GoesOnWanderingAndShowingItsTrickAfterTheWaitingRoom) {
    LaunchHome(1, kRich);
    Adopt(kSprout);
    RunScript("tap StartLive\nwait 6\nplay home\nwait 6");
    const SpiritProperty& spirit = *Menu().spiritProperty;
    // The position is copied, not referred to, so that it can be compared with the later one after
    // the spirit has moved.
    const Vec2 before = spirit.spiritBody->position;
    // The waits come in this order, so the trick has to be followed by the idle animation, which
    // shows that the cycle goes on.
    for (const char* animation : {"special_sprout", "idle_sprout"}) {
        bot->WaitUntil(animation, [&] { return spirit.spirit->CurrentAnimation() == animation; });
    }
    EXPECT_NE(spirit.spiritBody->position, before);
}

}  // namespace
}  // namespace pup
