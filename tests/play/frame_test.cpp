/*
 * Runs the whole game under a bot and checks what surrounds the play: the settings popup, link
 * rewards, rewarded videos, sign-in, the consent form and the loading cover. A test launches the
 * game, taps buttons by name, and reads the result from the save, the sound state or the nodes on
 * screen. Effects arrive some frames after a tap, so the waits between steps are part of what is
 * tested, and a relaunch shows what was really saved.
 */
#include <gmock/gmock.h>

#include "bot/plays/menu.h"
#include "bot/sight.h"
#include "data/data_controller.h"
#include "engine/audio/audio.h"
#include "frame/loading_panel.h"
#include "frame/music_controller.h"
#include "frame/scene_names.h"
#include "frame/setting.h"
#include "play/play_test.h"
#include "scenes/frame/launch_scenes.h"
#include "services/ads_controller.h"

namespace pup {
namespace {

class FrameTest : public PlayTest {
protected:
    void LaunchToMenu() { PlayHome(Launch()); }
    // Needs the Settings button within reach and leaves the popup open, so a test can go on
    // tapping inside it.
    void TapInSettings(const char* button) {
        bot->Tap("Settings");
        bot->Tap(button);
    }
    static int Coins() { return Save().level.playerMoney; }
};

TEST_F(FrameTest, SettingsChangedInThePopupAreKeptAfterARelaunch) {
    LaunchToMenu();
    // The button is a toggle: had the music started muted, the tap below would turn it on and the
    // test would mean nothing.
    ASSERT_FALSE(Sounds().IsMusicMuted());
    TapInSettings("Music");
    EXPECT_TRUE(Sounds().IsMusicMuted());
    // Steps through the languages until the French title appears, so the test does not depend on
    // their order.
    bot->RepeatUntil(
        "French", [] { return sight::ShowsText("Réglages"); }, [this] { bot->Tap("NextLanguage"); });
    Quit();

    LaunchToMenu();
    EXPECT_TRUE(Sounds().IsMusicMuted());
    EXPECT_FALSE(Sounds().AreEffectsMuted());
    bot->Tap("Settings");
    bot->WaitFor("Music");
    EXPECT_TRUE(sight::ShowsText("Réglages"));
    EXPECT_FALSE(Target("Music/Off").Nodes().empty());
    EXPECT_TRUE(Target("Music/On").Nodes().empty());
}

TEST_F(FrameTest, ALinkPaysOnceWhetherItsCoinsAreCollectedOrLeftWaiting) {
    LaunchToMenu();
    const int before = Coins();
    TapInSettings("GroupLink");
    bot->WaitFor("ClaimCoins");
    // Gives a payment that needs no collecting time to show itself; the coins must still be
    // unchanged.
    bot->Wait(1);
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(bot->CanPress("Settings"));
    bot->Tap("ClaimCoins");
    bot->WaitFor("Settings");
    EXPECT_EQ(Coins(), before + 500);

    // The same link again: it opens no second claim, so nothing more can be collected.
    TapInSettings("GroupLink");
    bot->Wait(1);
    EXPECT_FALSE(bot->CanPress("ClaimCoins"));

    // This claim is never collected. The relaunch pays it, which makes 500 for each of the two
    // links, 1000 in all.
    TapInSettings("ChannelLink");
    Quit();
    LaunchToMenu();
    EXPECT_EQ(Coins(), before + 1000);
}

TEST_F(FrameTest, TheTeaserShowsTheNoticeWhichGoesAwayAndGoesWithThePopup) {
    const auto notice = [] { return sight::ShowsText("Coming soon!"); };
    LaunchToMenu();
    TapInSettings("MoreSoon");
    EXPECT_TRUE(notice());
    bot->Tap("MoreSoon");
    EXPECT_EQ(sight::ActiveNodes([](const Node& node) { return node.Get<ComingSoon>() != nullptr; }).size(), 1u)
        << "a second press leaves it at one";
    bot->WaitUntil("the notice to go", [&] { return !notice(); });
    EXPECT_TRUE(bot->CanPress("MoreSoon"));

    // Closes the popup while a fresh notice is still up; reopening must not bring the old notice
    // back.
    bot->Tap("MoreSoon");
    bot->Tap("CloseSettings");
    bot->Tap("Settings");
    bot->WaitFor("MoreSoon");
    EXPECT_FALSE(notice());
}

TEST_F(FrameTest, AWatchedVideoPaysAndASkippedOneDoesNot) {
    LaunchToMenu();
    int paid = 0;
    int refused = 0;
    // The counters run on through both rounds: after the skipped video they are 0 paid and 1
    // refused, after the watched one 1 and 1.
    for (const bool watch : {false, true}) {
        bot->WaitUntil("a video", [] { return AdsController::instanceAds->CheckVideoReady(); });
        AdsController::instanceAds->ShowReward(
            "Test", "", [&] { ++paid; }, [&] { ++refused; });
        bot->WaitFor("SkipVideo");
        EXPECT_FALSE(bot->CanPress("Settings"));
        bot->Step();
        EXPECT_TRUE(Audio::Get().IsTunePaused());
        ASSERT_TRUE(watch ? bot->WatchVideo() : bot->SkipVideo());
        bot->Wait(0.5f);
        EXPECT_FALSE(Audio::Get().IsTunePaused());
        EXPECT_EQ(paid, watch ? 1 : 0);
        EXPECT_EQ(refused, 1);
    }
}

TEST_F(FrameTest, SigningInTakesAConfirmation) {
    LaunchToMenu();
    TapInSettings("SignIn");
    bot->Tap("SignInNo");
    // After a No the button asks again, and asking alone must not mark the save as signed in.
    bot->Tap("SignIn");
    EXPECT_FALSE(Save().boolValue.siginGG);
    bot->Tap("SignInYes");
    bot->WaitFor("SignOut");
    EXPECT_TRUE(Save().boolValue.siginGG);
    bot->Tap("SignOut");
    bot->WaitFor("SignIn");
    EXPECT_FALSE(Save().boolValue.siginGG);
}

TEST_F(FrameTest, ASignInMayEndWhenTheSettingsAreGone) {
    LaunchToMenu();
    TapInSettings("SignIn");
    // Reloads the menu under the open question, so the answer arrives when the popup that asked is
    // gone.
    Cover().OpenMe(scene::kMenu);
    bot->WaitUntil("the new menu", [] { return !IsCoverShown(); });
    bot->Tap("SignInYes");
    // Finding SignOut in the new popup proves that the late answer was taken.
    TapInSettings("SignOut");
    EXPECT_FALSE(Save().boolValue.siginGG);
}

TEST_F(FrameTest, TheConsentFormHoldsTheLaunchUntilItIsAnswered) {
    Set("consentRequired=true");
    Launch();
    // Reading the policy is no answer. The ten seconds that follow exceed the cover's five-second
    // hold, so only the form can be keeping the menu away.
    bot->Tap("ConsentPolicy");
    bot->Wait(10);
    EXPECT_FALSE(InScene(scene::kMenu));
    bot->Tap("ConsentYes");
    bot->WaitForScene(scene::kMenu);
}

TEST_F(FrameTest, OnlyTheLaunchHoldsTheCoverClosedForFiveSeconds) {
    PrepareSave(R"({"session": 1})");
    Launch();
    bot->WaitUntil("the menu behind the cover", [] { return InScene(scene::kMenu); });
    // The menu is loaded here but still covered; opening the cover takes at least another second.
    const double released = bot->Elapsed();
    EXPECT_GE(released, 5);
    bot->WaitUntil("the cover to open", [] { return !IsCoverShown(); });
    EXPECT_GE(bot->Elapsed() - released, 1);

    // The same cover asked for from inside the game: it still needs a second, but must not repeat
    // the launch's hold of five.
    Cover().OpenMe(scene::kMenu);
    const double asked = bot->Elapsed();
    bot->WaitUntil("the cover to open again", [] { return !IsCoverShown(); });
    EXPECT_GE(bot->Elapsed() - asked, 1);
    EXPECT_LT(bot->Elapsed() - asked, 5);
}

TEST_F(FrameTest, TheCoverBlocksPressesAndTheHoppingLogoLeadsBackToTheMenu) {
    LaunchToMenu();
    Cover().OpenMe(kHoppingLogoScene);
    // Checked at once, while the old menu is still loaded beneath the cover.
    EXPECT_FALSE(bot->CanPress("Settings"));
    bot->WaitForScene(kHoppingLogoScene);
    // Nothing is pressed on the way: the logo scene moves on to the menu by itself.
    bot->WaitFor("Settings");
    EXPECT_TRUE(InScene(scene::kMenu));
}

}  // namespace
}  // namespace pup
