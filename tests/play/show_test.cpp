// The stream from the viewer's order to the level-up.
#include <gmock/gmock.h>

#include <set>

#include "bot/plays/dishes.h"
#include "bot/plays/menu.h"
#include "bot/plays/show.h"
#include "bot/plays/tea.h"
#include "bot/sight.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/anim/skeleton.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/localisation.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frame/dog_actor.h"
#include "frame/photo.h"
#include "frame/popup_property.h"
#include "play/play_test.h"
#include "stage/audience_comment.h"
#include "stage/day_progress.h"
#include "stage/eating_withmask.h"
#include "stage/ending_caculate_reward.h"
#include "stage/game_controller.h"
#include "stage/gameplay_quest.h"
#include "stage/live_show.h"
#include "stage/player_streaming.h"
#include "stage/stream_photo.h"
#include "stage/tea_cup.h"
#include "stage/tea_step.h"

namespace pup {
namespace {

using testing::Contains;

// The helpers build on one another: EnterStage reaches the tea table, GoLive also prepares the tea
// and a hamburger, and TakePhoto also eats everything. A test calls the one that ends where it
// wants to begin.
class ShowTest : public PlayTest {
protected:
    static int Coins() { return Save().level.playerMoney; }
    static size_t Shown(const char* name) { return Target(name).Nodes().size(); }
    static std::string_view DogAnimation() { return PlayerStreaming::pstream->dog->skeleton.CurrentAnimation(); }

    void EnterStage(int level = 1) {
        LaunchHome(level);
        EnterStream(*bot);
    }
    // Overwrites the current order with a chosen option of one step. It has to come after the
    // stream is entered and before that step is done.
    static void OrderTea(int step, int option) {
        DataParam::Get().reward = Content().steps[step].mats[option].name;
        DataParam::Get().elementQuestIndex = step;
    }
    // Takes option 0 at every step before that one.
    void MakeTeaUpTo(int step) {
        // The step is read again in each round because the next button moves it on. If the tea is
        // already at the wanted step, nothing is done.
        while (Controller().currentStep < step) {
            DoTeaStep(*bot, 0);
            bot->Tap(Controller().nextBtn);
        }
    }
    void GoLive(int level = 1) {
        EnterStage(level);
        MakeTea(*bot);
        MakeDish(*bot, "hamburger");
        bot->Tap("GoLive");
    }
    void TakePhoto(int level = 1) {
        GoLive(level);
        EatEverything(*bot);
        bot->Tap("TakePhoto");
    }
    // From now on, what each of the player's bubbles said when it came up.
    void HearOwnComments() {
        // Runs after each step of the bot and compares the bubbles now up with those of the step
        // before. A bubble is recorded only in the step in which it appears, and again if it goes
        // and comes back later. Connect this before sending, or a short-lived comment could be
        // missed.
        bot->stepped.Connect([this] {
            const auto isOwn = [](const Node& node) {
                const auto* comment = node.Get<AudienceComment>();
                return comment && comment->userComment->IsActive();
            };
            std::set<const Node*> up;
            for (const Node* bubble : sight::ActiveNodes(isOwn)) {
                up.insert(bubble);
                if (!ownBubblesUp.contains(bubble))
                    ownComments.push_back(bubble->Get<AudienceComment>()->commentText->text);
            }
            ownBubblesUp = std::move(up);
        });
    }
    std::vector<std::string> ownComments;
    std::set<const Node*> ownBubblesUp;
};

struct OrderCase {
    const char* name;
    bool isAdvance;
    bool meetsTea;
    const char* event;  // null when nothing is paid
};

// GoogleTest finds this function by its argument's type and prints the name instead of the bytes
// of the struct.
void PrintTo(const OrderCase& order, std::ostream* out) {
    *out << order.name;
}

class OrderTest : public ShowTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(OrderTest, PaysWhatItsCardShowsOnlyWhenAllOfItIsMet) {
    const OrderCase& order = GetParam();
    LaunchHome();
    // The check for a quest is made in the menu to change the kind of order when the present one
    // is not wanted; the assertion below confirms that it worked.
    if (GameplayQuest::IsAdvanceOrder() != order.isAdvance) DataController::ins->CheckingQuest();
    EnterStream(*bot);
    ASSERT_EQ(GameplayQuest::IsAdvanceOrder(), order.isAdvance);
    // The tea is made with option 0 throughout, so ordering option 0 is met and ordering option 1
    // is not.
    OrderTea(tea_step::kLid, order.meetsTea ? 0 : 1);
    MakeTeaUpTo(tea_step::kFinished);
    MakeDish(*bot, "hamburger");

    EXPECT_EQ(Coins(), order.event ? GameplayQuest::Entry().moneyReward : 0);
    std::vector<std::string> completions = bot->TakeEvents();
    // Making the tea and the dish brings other events too. Only the completions are kept, and
    // comparing the whole list also catches one that is reported twice.
    std::erase_if(completions, [](const std::string& event) { return !event.starts_with("complete_mission"); });
    EXPECT_EQ(completions, order.event ? std::vector<std::string>{order.event} : std::vector<std::string>{});
}

// All four cases make the same hamburger and differ only in the kind of order and in whether the
// tea fits. The last one thus shows that the dish alone does not pay an advance order.
INSTANTIATE_TEST_SUITE_P(Orders, OrderTest,
                         testing::Values(OrderCase{"Normal", false, true, "complete_mission_normal"},
                                         OrderCase{"Advance", true, true, "complete_mission_advance"},
                                         OrderCase{"NormalUnmet", false, false, nullptr},
                                         OrderCase{"AdvanceWithOnlyTheDish", true, false, nullptr}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ShowTest, APayingCardIgnoresItsButtonsAndHoldsBackTheFinishedTea) {
    // The second round closes the reminder just before going on, so that it is still shrinking
    // when the paying card arrives.
    for (const bool reminderIsShrinking : {false, true}) {
        SCOPED_TRACE(reminderIsShrinking);
        EnterStage();
        ASSERT_FALSE(GameplayQuest::IsAdvanceOrder());
        // The order is placed on the very step that is finished next, so the tap on the next
        // button is what sets off the payment.
        OrderTea(tea_step::kStraw, 0);
        MakeTeaUpTo(tea_step::kStraw);
        DoTeaStep(*bot, 0);
        ASSERT_EQ(Shown("OrderCard"), 1u);
        if (reminderIsShrinking) bot->Tap("CloseOrder");
        bot->Tap(Controller().nextBtn);

        // Keeps tapping the card's buttons until the claim is over. Through all of it the tea must
        // still count as being made, or the stage would have moved on under the card.
        bot->RepeatUntil(
            "the payment", [] { return !Controller().questClaim; },
            [&] {
                EXPECT_TRUE(Controller().IsMakingTea());
                // While the reminder is still shrinking, two cards bear the same names, so the
                // taps wait until only the paying one is left.
                if (Shown("OrderCard") > 1) return;
                bot->TryTap("CloseOrder");
                bot->TryTap("OrderHintButton");
            });
        bot->WaitUntil("the tea's display", [] { return !Controller().IsMakingTea(); });
        // One reward in spite of all the taps, with no card, hint or popup left behind.
        EXPECT_EQ(Coins(), GameplayQuest::Entry().moneyReward);
        EXPECT_EQ(Shown("OrderCard") + Shown("OrderHint"), 0u);
        EXPECT_FALSE(PopupProperty::popup->active);
        Quit();
    }
}

TEST_F(ShowTest, TheHintIsFreeOnTheStageAndTheReminderCanBeRecalledAfterIt) {
    EnterStage();
    // The second round recalls the reminder after the hint has been opened and closed once.
    for (int round = 0; round < 2; ++round) {
        bot->Tap("RecallOrder");
        bot->Wait(1);
        EXPECT_TRUE(sight::ShowsText(Translate(DataParam::Get().nameTea)));
        bot->Tap("OrderHintButton");
        // The hint has to show the picture of the tea that was ordered, and opening it must take
        // the card away.
        EXPECT_EQ(Target("Ordered").Nodes().at(0)->Get<Image>()->sprite->name, DataParam::Get().rewardSpr);
        EXPECT_EQ(Shown("OrderCard"), 0u);
        bot->Tap("CloseHint");
    }
}

TEST_F(ShowTest, TeaTakenFromTheMouthKeepsItsLevelAndSlowFramesStillFinishIt) {
    GoLive();
    EXPECT_EQ(Shown("GoLive"), 0u);
    // The height of this node stands for the tea's level: it sinks as the dog drinks.
    const Node& level = *Controller().cup->cover;
    const float full = level.position.y;
    OfferTea(*bot);
    bot->Wait(1);
    EXPECT_EQ(DogAnimation(), "emoji_drink");
    bot->Release();
    bot->Wait(0.1f);
    const float left = level.position.y;
    // A second of drinking must lower the level visibly. Four seconds after the release it has to
    // be exactly where it was left, with the dog idle again.
    EXPECT_LT(left, full - 1);
    EXPECT_THAT(DogAnimation(), testing::AnyOf("emoji_refreshed", "emoji_lickLips"));
    bot->Wait(4);
    EXPECT_EQ(level.position.y, left);
    EXPECT_EQ(DogAnimation(), "idle_stream");

    OfferTea(*bot);
    // Sixty frames of half a second make 30 seconds in very coarse steps; drinking must still
    // reach its end.
    for (int frame = 0; frame < 60; ++frame) bot->Step(0.5f);
    EXPECT_TRUE(Controller().doneDrinking);
}

TEST_F(ShowTest, TheDogOpensUpForTheHamburgerAndBitesEveryHalfSecond) {
    GoLive();
    const Vec2 mouth = Controller().playerMout->WorldPosition();
    bot->Press(Controller().food);
    // At 2.5 units below the mouth the dog only opens up; the move to 1 unit below brings the food
    // close enough to be bitten.
    bot->Move(Target::WorldPoint(mouth - Vec2{0, 2.5f}), 0.3f);
    EXPECT_EQ(DogAnimation(), DogActor::kOpenMouth);
    bot->Move(Target::WorldPoint(mouth - Vec2{0, 1}));
    // Two bites counted after 0.9 seconds fit a bite at about 0 and one at 0.5. The next is due at
    // about 1.0, so by 1.15 seconds the hamburger is gone and the fan's donation is up.
    bot->Wait(0.9f);
    EXPECT_EQ(Controller().food->Get<EatingWithmask>()->countMask, 2);
    bot->Wait(0.25f);
    EXPECT_FALSE(Controller().food->IsActive());
    EXPECT_EQ(Shown("FanDonate"), 1u);
}

TEST_F(ShowTest, TheDogReactsToWhatItHasJustHad) {
    GoLive();
    // Sets which reactions the food and the tea call for, so the test does not depend on what was
    // prepared. The tea gets the sour row and the dish the two spicy ones.
    const FoodRows rows = FoodRowsNamed("emoji_sour", "emoji_spicy", "emoji_fire");
    Controller().indexAnimSour = rows[0];
    Controller().indexAnimSpicy1 = rows[1];
    Controller().indexAnimSpicy2 = rows[2];
    // Waits for the chewing to end and returns a string of its own, since the view of the current
    // animation might not outlast the next change.
    const auto reaction = [&] {
        bot->WaitUntil("the dog to swallow", [] { return DogAnimation() != "emoji_chew"; });
        return std::string(DogAnimation());
    };

    OfferDish(*bot);
    // Two rows are set for spicy food, so either reaction is right; the same goes for the bonus
    // dish and its rows 1 and 2.
    EXPECT_THAT(reaction(), testing::AnyOf("emoji_spicy", "emoji_fire"));
    OfferBonusDish(*bot);
    const FoodRows& bonus = LiveShow::instance->foodADsEating->indexForAnimFood;
    EXPECT_THAT(reaction(), testing::AnyOf(DogActor::AnimationOf(bonus[1]), DogActor::AnimationOf(bonus[2])));
    OfferTea(*bot);
    bot->WaitUntil("the dog to drink up", [] { return Controller().doneDrinking; });
    EXPECT_EQ(DogAnimation(), "emoji_sour");
}

TEST_F(ShowTest, ABonusPieceGoesBackWhenDroppedAndIsGoneWhenBitten) {
    GoLive();
    const FoodTypeManager& bonus = *LiveShow::instance->foodADsEating;
    // Reads the skin afresh at each call. Its name is that of the food with a digit after it: 1
    // while the piece is held or once it is bitten, 0 when it lies in its place.
    const auto skin = [&] { return bonus.food->Skins().at(0); };
    bot->Press(bonus.node);
    bot->Step();
    EXPECT_EQ(skin(), bonus.foodName + "1");
    bot->Release();
    EXPECT_EQ(skin(), bonus.foodName + "0");
    // Dropping the piece away from the mouth must not count as a bite, so there are no crumbs.
    EXPECT_EQ(Shown("Morsel"), 0u);
    OfferBonusDish(*bot);
    EXPECT_EQ(skin(), bonus.foodName + "1");
    EXPECT_EQ(bonus.eatCount, 1);
}

TEST_F(ShowTest, AClaimedDonationPaysAndCountsOnce) {
    GoLive();
    while (Controller().food->IsActive()) OfferDish(*bot);
    const int before = Coins();
    bot->WaitFor("ClaimDonation");
    // So late that the countdown ends while the coins fly.
    bot->Wait(7.5f);
    bot->Tap("ClaimDonation");
    ASSERT_TRUE(bot->WatchVideo());
    const FoodTypeManager& bonus = *LiveShow::instance->foodADsEating;
    while (!bonus.stickerDoneFood->IsActive()) OfferBonusDish(*bot);
    bot->Wait(5);
    // The donation is worth 500, and it must be added once although the countdown ran out during
    // the payment.
    EXPECT_EQ(Coins(), before + 500);
    // With the dish and the bonus eaten, only the tea keeps the show going. Finishing it below
    // must not bring a second donation.
    EXPECT_EQ(Controller().gpSate, GamePlayState::mukkbang) << "the tea is still there";
    EatEverything(*bot);
    EXPECT_EQ(Shown("FanDonate"), 0u);
}

TEST_F(ShowTest, ThePlayersCommentShowsAsTypedAndIsAnsweredThreeTimesAtMost) {
    GoLive();
    const int before = Coins();
    // The tags are typed on purpose: the bubble has to show them as plain characters and not as
    // bold text.
    const std::string typed = "<b>woof</b>";
    bot->Tap("SendComment");
    // No video to skip means that the empty comment was not accepted.
    EXPECT_FALSE(bot->SkipVideo()) << "nothing was typed";
    bot->Tap("CommentField");
    bot->Type(typed);
    bot->Tap("SendComment");
    ASSERT_TRUE(bot->WatchVideo());
    bot->WaitUntil("the player's bubble", [] { return Shown("Own") == 1; });
    bot->Wait(0.6f);
    EXPECT_TRUE(sight::ShowsText(typed));
    bot->Wait(8);
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_EQ(Shown("Comment"), 6u);

    bot->Tap("CommentField");
    bot->Type("again");
    // With the one watched above, these two skipped videos make three sends. Skipped ones use up
    // the limit as well, although they pay nothing.
    for (int send = 0; send < 2; ++send) {
        bot->Tap("SendComment");
        ASSERT_TRUE(bot->SkipVideo());
        bot->Wait(2);
    }
    // After the third send both ways are shut: the button cannot be pressed, and the Enter key
    // starts no video.
    EXPECT_FALSE(bot->CanPress("SendComment"));
    bot->Tap("CommentField");
    bot->PressKey(Key::Enter);
    EXPECT_FALSE(bot->SkipVideo());
    EXPECT_EQ(Coins(), before + 500);
}

TEST_F(ShowTest, ACommentPaidForAsTheLastItemIsFinishedStillComesWithItsDonationBeforeTheShowEnds) {
    GoLive();
    HearOwnComments();
    bot->Tap("CommentField");
    bot->Type("last word");
    const auto isOver = [] { return Controller().gpSate == GamePlayState::result; };
    // Eating is broken off as soon as the state turns to the result, which leaves the short time
    // before the photo button for the comment. The pointer may still be down at that moment, hence
    // the release that follows.
    ASSERT_TRUE(bot->PlayUntil(isOver, [&] { EatEverything(*bot); }));
    bot->Release();
    const int before = Coins();
    bot->Tap("SendComment");
    ASSERT_TRUE(bot->WatchVideo());
    bot->WaitFor("TakePhoto");
    // Checked as soon as the photo button is there, so the comment must have come up before it.
    // The coins get three more seconds to arrive.
    EXPECT_THAT(ownComments, testing::ElementsAre("last word"));
    bot->Wait(3);
    EXPECT_EQ(Coins(), before + 500);
}

TEST_F(ShowTest, TwoQuickSendsBringTwoCommentsAndTwoDonations) {
    GoLive();
    HearOwnComments();
    const int before = Coins();
    bot->Tap("CommentField");
    bot->Type("one");
    bot->Tap("SendComment");
    ASSERT_TRUE(bot->WatchVideo());
    bot->Tap("CommentField");
    // The field keeps its text after a send, so typing adds to it and the second comment reads
    // "one more".
    bot->Type(" more");
    bot->Tap("SendComment");
    ASSERT_TRUE(bot->WatchVideo());
    bot->Wait(8);
    EXPECT_THAT(ownComments, testing::ElementsAre("one", "one more"));
    // Two donations of 500; if the second send replaced the first, only one would be paid.
    EXPECT_EQ(Coins(), before + 1000);
}

TEST(RewardBar, MultipliesByTheBandUnderTheArrow) {
    // The bands are not symmetrical and have gaps: 0 and -57 give 5, 100 gives 3 and -150 gives 2,
    // while 58 and -130 lie between bands and 200 and -230 beyond them. An empty value means no
    // multiplier.
    const std::pair<float, std::optional<int>> cases[] = {{0, 5},     {-57, 5},  {58, {}},  {100, 3},
                                                          {-130, {}}, {-150, 2}, {200, {}}, {-230, {}}};
    for (const auto& [x, multiplier] : cases) EXPECT_EQ(EndingCaculateReward::MultiplierAt(x), multiplier) << x;
}

TEST_F(ShowTest, ThePlateStaysOnTheTableButOutOfThePhotoWhoseFoodsAreSetOutPlain) {
    GoLive();
    while (Controller().food->IsActive()) OfferDish(*bot);
    EXPECT_TRUE(Shows("Plate"));
    EatEverything(*bot);
    bot->Tap("TakePhoto");
    // The stage's plate must vanish at once for the photo, while the hamburger gets a plate of its
    // own two seconds later.
    EXPECT_FALSE(Shows("Plate"));
    bot->Wait(2);
    EXPECT_TRUE(Shows("hamburger/Plate"));
    EXPECT_FALSE(sight::ShowsText(Translate("show_bonus")));
    // Compares heights only, with a small tolerance for rounding, against the place set aside for
    // the dish in the photo.
    EXPECT_NEAR(Controller().food->WorldPosition().y, Controller().newPosOb[place::kDishInPhoto.position].y, 0.001f);
}

TEST_F(ShowTest, ThePhotoIsKeptAndAWatchedVideoMultipliesTheRewardAndFillsTheBar) {
    TakePhoto(6);
    const int before = Coins();
    bot->Wait(2);
    // Reads the file back from the disk, so both the saving and the size are checked.
    const Picture photo = Picture::Load(PhotoPath(StreamPhoto::kFileName));
    EXPECT_EQ(std::pair(photo.width, photo.height), std::pair(720, 792));

    bot->Tap("ClaimMultiplied");
    // A skipped video must pay nothing and still leave the offer open for a second try.
    ASSERT_TRUE(bot->SkipVideo());
    bot->Wait(2);
    EXPECT_EQ(Coins(), before);
    // Within 8 units of the middle the arrow is well inside the band for 5, so it may move a
    // little before the tap lands.
    bot->WaitUntil("the arrow in the middle",
                   [] { return std::abs(Target("Reward/Arrow").Nodes().at(0)->position.x) < 8; });
    bot->Tap("ClaimMultiplied");
    ASSERT_TRUE(bot->WatchVideo());
    // Once the video is watched the plain claim must be closed, or the reward could be taken
    // twice.
    EXPECT_FALSE(bot->CanPress("ClaimPlain"));
    bot->WaitUntil("the day bar", [] { return Shows("DayBar"); });
    const DayProgress& day = *DayProgress::instance;
    EXPECT_EQ(day.dayCountTXT->text, "0 / 3") << "it opens where it stood before the stream";
    EXPECT_EQ(day.dayCount->fillAmount, 0);
    bot->WaitFor("NextStream");
    // Five times the plain 500 makes 2500, the same sum that the text shows.
    EXPECT_EQ(Coins(), before + 5 * 500);
    EXPECT_TRUE(sight::ShowsText("+2500"));
    EXPECT_TRUE(sight::ShowsText("1 / 3"));
    // The bar goes from 0 to 1 of 3, so the level itself stays at index 5, the sixth level counted
    // from 1.
    EXPECT_EQ(Save().level.scale, 1);
    EXPECT_EQ(Save().level.dayCount, 5);
    for (const auto& mission : Save().mission.missions) EXPECT_EQ(mission.step, 1);
    bot->Tap("NextStream");
    bot->WaitFor("Making");
}

TEST_F(ShowTest, AtTheHighestLevelAStreamEndsInTheMenuEvenIfItsPhotoCannotBeWritten) {
    // Puts a folder that is not empty where the photo's file belongs, so the file can be neither
    // written nor put in its place by a simple removal.
    std::filesystem::create_directories(folder.Path() / StreamPhoto::kFileName / "in the way");
    TakePhoto(12);
    const int before = Coins();
    PlayShow(*bot);
    EXPECT_EQ(Coins(), before + 500);
    // Level 12 has the index 11, and a stream must not raise it any further.
    EXPECT_EQ(Save().level.dayCount, 11);
}

TEST_F(ShowTest, ALevelUpUnlocksWhatItShowsAndLowersNothing) {
    GoLive(2);
    // A reference into the save, so the check at the end sees what the level-up did to this entry.
    // It is set to owned beforehand because unlocking must not turn it back into merely unlocked.
    int& salmon = Save().foodType[0].foods[0].foodInfos[1].mats[3].ingredientState;
    salmon = SaveData::Mat::kOwned;
    EatEverything(*bot);
    bot->Tap("TakePhoto");
    bot->Tap("ClaimPlain");
    bot->WaitFor("LevelUp/ToMenu");
    bot->Wait(4);

    std::set<std::string> unlocked;
    // Walks the content and the save side by side by index. Starting at level 2 the player reaches
    // 3, so options up to 3 must be open and later ones locked; those of exactly 3 are gathered as
    // the new ones.
    const auto collect = [&](const std::vector<content::Step>& steps, const std::vector<SaveData::Step>& saved) {
        for (size_t step = 0; step < steps.size(); ++step) {
            for (size_t index = 0; index < steps[step].mats.size(); ++index) {
                const content::MaterialTea& option = steps[step].mats[index];
                const bool isOpen = saved[step].mats[index].ingredientState != SaveData::Mat::kLocked;
                EXPECT_EQ(isOpen, option.levelUnlock <= 3) << option.where;
                if (option.levelUnlock == 3) unlocked.insert(option.spr);
            }
        }
    };
    collect(Content().steps, Save().steps);
    for (int dish : {0, 1})
        collect(Content().foodType[0].foods[dish].foodInfos, Save().foodType[0].foods[dish].foodInfos);
    // Both sides are sets of sprite names, so the order in which the items are shown does not
    // matter.
    std::set<std::string> shown;
    for (const Node* item : Target("RewardItem/Option").Nodes()) shown.insert(item->Get<Image>()->sprite->name);
    EXPECT_EQ(shown, unlocked);
    EXPECT_EQ(salmon, SaveData::Mat::kOwned);
    EXPECT_TRUE(DataParam::Get().openPopupDogmart);
    // The event carries the number of the level left behind, not of the one reached.
    EXPECT_THAT(bot->TakeEvents(), Contains("passlevel_2"));
}

struct LevelUpCase {
    const char* name;
    int level;  // the one left, counted from 1: so the index of the one reached
    bool introducesMart;
    bool introducesDelivery;
};

void PrintTo(const LevelUpCase& levelUp, std::ostream* out) {
    *out << levelUp.name;
}

class LevelUpTest : public ShowTest, public testing::WithParamInterface<LevelUpCase> {};

TEST_P(LevelUpTest, AsksToIntroduceOnlyTheModeThatTheNewLevelOpens) {
    const LevelUpCase& levelUp = GetParam();
    GoLive(levelUp.level);
    SaveData::LevelSave& level = Save().level;
    // Puts the progress one point short of the next level, so that a single stream is enough. For
    // level 2 the index is 1 and the requirement is read at 2.
    level.scale = DataController::ins->levelExpRequire.at(level.dayCount + 1) - 1;
    EatEverything(*bot);
    bot->Tap("TakePhoto");
    bot->Tap("ClaimPlain");
    bot->WaitFor("LevelUp/ToMenu");

    ASSERT_EQ(level.dayCount, levelUp.level);
    // Each case checks both flags, so introducing the wrong mode fails as surely as introducing
    // none.
    EXPECT_EQ(DataParam::Get().openPopupDogmart, levelUp.introducesMart);
    EXPECT_EQ(DataParam::Get().openPopupDelivery, levelUp.introducesDelivery);
    EXPECT_EQ(Save().boolValue.activHintDelivery, levelUp.introducesDelivery);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelUpTest,
                         testing::Values(LevelUpCase{"ToTheMart", 2, true, false},
                                         LevelUpCase{"ToTheDelivery", 3, false, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ShowTest, QuittingAsTheLevelRisesKeepsItsUnlocks) {
    TakePhoto(1);
    bot->Tap("ClaimPlain");
    // Waits for the saved level to change and restarts at once, without going through the level-up
    // screen. The new level, the emptied progress and the second dish must all be in the save by
    // then.
    bot->WaitUntil("the level to rise", [] { return Save().level.dayCount == 1; });
    Relaunch();
    EXPECT_EQ(Save().level.dayCount, 1);
    EXPECT_EQ(Save().level.scale, 0);
    EXPECT_EQ(Save().foodType[0].foods[1].foodState, SaveData::Food::kUnlocked);
}

}  // namespace
}  // namespace pup
