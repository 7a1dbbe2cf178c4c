// The frame's coins, cover and end panel, in a bare scene of their own.
#include <gmock/gmock.h>

#include "data/data_controller.h"
#include "data/sounds.h"
#include "engine/audio/audio.h"
#include "frame/delivery_controller.h"
#include "frame/end_delivery_panel.h"
#include "frame/loading_panel.h"
#include "frame/object_pool_manager.h"
#include "frame/scene_controller.h"
#include "frame/scene_names.h"
#include "play/play_test.h"
#include "scenes/frame/popup_hub.h"
#include "scenes/kit/kit.h"

namespace pup {
namespace {

// The scene name exists only once SetUp has registered it, which has to happen before OpenMe asks
// for it.
constexpr char kBare[] = "Bare";

class BareController : public SceneController {
public:
    // The hub is looked up at each call, so this controller can be added to the canvas before
    // BuildPopupHub has run. A call made without a hub would dereference null.
    Text* CoinCounter() override { return PopupProperty::popup->coin.Get(); }
};

class CoinsTest : public PlayTest {
protected:
    void SetUp() override {
        PrepareSave(R"({"session":1})");
        Launch();
        Scenes::Get().Register(kBare, [](Node& root) {
            Node& canvas = kit::Scaffold(root).canvas;
            canvas.Add<BareController>();
            BuildPopupHub(canvas);
        });
        // The cover ignores a change asked for while another is under way, so the launch's own
        // cover has to open before kBare is requested. The second wait then keeps the tests from
        // starting under the cover.
        WaitForCover();
        Cover().OpenMe(kBare);
        WaitForCover();
    }

    void WaitForCover() {
        // A missing DeliveryController counts as not ready, and the test for it comes first so
        // that the cover is only asked about once the frame exists.
        bot->WaitUntil("the cover to open", [] { return DeliveryController::instance && !IsCoverShown(); });
    }
    static PopupProperty& Hub() { return *PopupProperty::popup; }
    static int Coins() { return Save().level.playerMoney; }
};

TEST_F(CoinsTest, OverlappingClaimsEachPayTheirOwnSumInFullAndRunTheirOwnCallback) {
    std::vector<int> landed;
    Hub().Claim(*Hub().ori, 507, nullptr, [&] { landed.push_back(507); });
    bot->Wait(0.2f);
    // The second claim starts 0.2 seconds into the first, so both flights share the air. A
    // mixed-up sum or a replaced callback would show in the total or in the order of `landed`.
    Hub().Claim(*Hub().ori, 3, nullptr, [&] { landed.push_back(3); });
    Hub().PopupMoney(40);
    bot->Wait(5);
    // 507 + 3 gives 510. The 40 of the popup is left out even after five seconds, because it waits
    // for the tap on ClaimCoins, which then brings 550.
    EXPECT_EQ(Coins(), 510);
    EXPECT_THAT(landed, testing::ElementsAre(507, 3));

    bot->Tap("ClaimCoins");
    bot->Wait(5);
    EXPECT_EQ(Coins(), 550);
    EXPECT_EQ(Hub().coin->text, "550");
    EXPECT_FALSE(Hub().gainMoneyOverlay->IsActive());
}

TEST_F(CoinsTest, LeavingTheSceneOrQuittingCreditsCoinsStillInTheAir) {
    Cover().OpenMe(kBare);
    Hub().Claim(*Hub().ori, 100);
    Hub().PopupMoney(20);
    WaitForCover();
    // 100 from the flight and 20 from a popup that nobody tapped: leaving the scene has to credit
    // both.
    EXPECT_EQ(Coins(), 120);

    Hub().Claim(*Hub().ori, 1000);
    // Waiting for the first coin makes the claim partly paid when the game quits. The relaunch
    // must then find 120 + 1000 = 1120, with the rest neither lost nor the landed part paid twice.
    bot->WaitUntil("the first coin", [] { return Coins() > 120; });
    Relaunch();
    EXPECT_EQ(Coins(), 1120);
}

TEST_F(CoinsTest, TheCoverIgnoresASecondChangeAndEndsFlightsUnderWay) {
    bool landed = false;
    Cover().OpenMe(kBare);
    Cover().OpenMe(scene::kMenu);
    // This flight starts under the closing cover. Its callback must stay silent for good, so the
    // test waits five seconds after the change, long enough for a surviving flight to land.
    ObjectPoolManagerHaveScript::Instance->SpawnResources(
        {.textDisplayResources = Hub().coin, .amount = 30, .callback = [&] { landed = true; }});
    WaitForCover();
    bot->Wait(5);
    EXPECT_TRUE(InScene(kBare));
    EXPECT_FALSE(landed);
}

TEST_F(CoinsTest, PooledCoinsFlyEitherWayAndEveryUnitIsFreeAfterwards) {
    ObjectPoolManagerHaveScript& pools = *ObjectPoolManagerHaveScript::Instance;
    int flights = 0;
    for (const bool moveOut : {false, true}) {
        // The money goes straight into the save, so the counter's text has to catch up with it by
        // the time the wait ends, whichever way the coins fly.
        Save().level.playerMoney += 7;
        pools.SpawnResources({.textDisplayResources = Hub().coin, .moveOut = moveOut, .callback = [&] { ++flights; }});
        pools.ShowCoinText({0, 0}, 7);
        pools.ActiveEffectResource({0, 0});
        bot->Wait(3);
        EXPECT_EQ(Hub().coin->text, std::to_string(Coins()));
    }
    EXPECT_EQ(flights, 2);
    for (const UnitParent* unit : pools.node.GetAllBelow<UnitParent>()) EXPECT_FALSE(unit->node.IsActive());
}

TEST_F(CoinsTest, TheEndPanelOutlivesAnUnwritablePhotoAndASkippedVideoAndPaysOnce) {
    // A directory that already bears the photo's name makes writing a file there fail.
    std::filesystem::create_directory(folder.Path() / "delivery.png");
    EndDeliveryPanel& panel = *DeliveryController::instance->endDeliveryPanel;
    panel.OpenMe();
    bot->Tap("EndVideo");
    bot->WaitFor("SkipVideo");
    bot->SkipVideo();
    bot->Wait(0.5f);
    // The arrow is sampled after the skipped video and compared later, which shows that it moves
    // on instead of staying where the tap on EndVideo caught it.
    const float arrowX = panel.arrow->position.x;
    bot->WaitFor("EndHome");
    EXPECT_NE(panel.arrow->position.x, arrowX);
    EXPECT_EQ(Coins(), 0);

    bot->Tap("EndVideo");
    const int offered = std::stoi(panel.coinAdsTxt->text);
    bot->WaitFor("SkipVideo");
    bot->WatchVideo();
    // The press on EndHome may come while the panel is already leaving, hence TryTap. Either way
    // the total must stay at the sum offered, with no second payment.
    bot->TryTap("EndHome");
    bot->WaitForScene(scene::kMenu);
    EXPECT_EQ(Coins(), offered);
}

TEST_F(CoinsTest, TheEndPanelLeavesAfterItsVideoRewardWhateverElseIsFlying) {
    EndDeliveryPanel& panel = *DeliveryController::instance->endDeliveryPanel;
    const std::string& arrives = DataController::ins->clips.button.at(button::kCoinArrives);
    int landed = 0;
    const Object watch;
    // Adds one for each coin heard landing, whichever flight it belongs to, since both flights
    // play the same clip.
    Audio::Get().played.Connect(watch, [&](const std::string& clip, const AudioSource&) { landed += clip == arrives; });
    panel.OpenMe();
    bot->WaitFor("EndVideo");

    // Two coins more than the panel's, from the same place and started just before: it lands last, but within the
    // half second that the panel waits before it leaves, so the scene change cannot end it first.
    const int panelsCoins = ObjectPoolManagerHaveScript::Flight{}.amount;
    std::optional<int> landedAtItsEnd;
    ObjectPoolManagerHaveScript::Instance->SpawnResources({.startPos = panel.btnWatchAds->WorldPosition(),
                                                           .textDisplayResources = Hub().coin,
                                                           .amount = panelsCoins + 2,
                                                           .callback = [&] { landedAtItsEnd = landed; }});
    bot->Tap("EndVideo");
    ASSERT_TRUE(bot->WatchVideo());
    bot->WaitForScene(scene::kMenu);
    // The panel's coins plus this flight's panelsCoins + 2: with an amount of 10 that would be 10
    // + 12 = 22. Had the callback never run, the optional would be empty and the comparison would
    // fail too.
    EXPECT_EQ(landedAtItsEnd, 2 * panelsCoins + 2) << "the other flight's callback waits for its own last coin";
}

}  // namespace
}  // namespace pup
