/*
 * Runs the stream from the go-live button to the offer of a photo. StartEating sets the scene and
 * starts a repeating chat beat, AudienceChatting, which adds the viewers' comments. Finish marks
 * the end of the meal and, a second later, calls DisplayForResult. If paid comments or donations
 * are still waiting, that call only sets `isOffAirDue`, and the chat beat tries again once they
 * are gone.
 */
#include "stage/live_show.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/device.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "frame/music_controller.h"
#include "frame/popup_property.h"
#include "services/ads_controller.h"
#include "services/my_analytics.h"
#include "stage/audience_comment.h"
#include "stage/eating_pizza.h"
#include "stage/game_controller.h"
#include "stage/making.h"
#include "stage/player_streaming.h"
#include "stage/spawn_button.h"

namespace pup {
namespace {

constexpr char kChatting[] = "AudienceChatting";
constexpr float kChatSeconds = 1;  // between two comments, and from the last item to going off the air
constexpr size_t kMostComments = 6;
constexpr int kMostSends = 3;
constexpr float kEmojiSeconds = 0.5f;

void RememberMealTime() {
    constexpr int kFirstMorningHour = 7;
    constexpr int kNoon = 12;
    const int hour = Now().Hour();
    // Hour 9 is stored as a morning meal and hour 15 as an afternoon one; at hour 3 the saved
    // value stays as it was.
    if (hour > kNoon) {
        Save().dogStarveIndexAnim = SaveData::kFedInTheAfternoon;
    } else if (hour >= kFirstMorningHour && hour < kNoon) {
        Save().dogStarveIndexAnim = SaveData::kFedInTheMorning;
    }
}

void SliceDish(EatingPizza& dish) {
    GameController& stage = Controller();
    // A copy, so that dropping the last entry for a cake leaves the making's own skin list whole.
    std::vector<std::string> chosen = stage.making->nameSkinCustom;
    if (stage.gpSate == GamePlayState::makeCake) {
        dish.GetToppingCakeSkin(chosen);
        chosen.pop_back();
    } else {
        stage.Put(*stage.food, place::kPizzaOnStream);
    }
    dish.OnStartEatingClickBTn(chosen);
}

}  // namespace

void LiveShow::StartLive() {
    startLiveBtn->Show();
}

void LiveShow::StartEating() {
    Sounds().SoundClickButton(button::kStartEating);
    startLiveBtn->Hide();
    Sounds().PlayMusic(true, music::kStream);
    PopupProperty::popup->OnSpawnEmoji(kEmojiSeconds);
    liveScene->Show();
    liveIMG->Show();
    SpawnComment();
    SetTable();
    player->Show();
    ServeBonusDish();
    if (GameController::IsTutorialRunning()) PointAtTheCup();
    // Set last, because SliceDish, called through SetTable, still reads the making phase to tell a
    // cake from other sliced dishes.
    Controller().gpSate = GamePlayState::mukkbang;
}

void LiveShow::SetTable() {
    GameController& stage = Controller();
    ChangeLayerRender(*stage.food, -kLift);
    stage.notification->Hide();
    PopupProperty::popup->CloseGPQuest();
    stage.bobaTea->rotation = 0;
    stage.Put(*stage.bobaTea, place::kTeaOnStream);
    stage.Put(*stage.food, place::kDishOnStream);
    // Comes after the dish has been placed, since SliceDish may move the food on to the pizza's
    // own place.
    if (auto* sliced = stage.food->Get<EatingPizza>()) SliceDish(*sliced);
    stage.LeaveKitchen();
    stage.bobaTea->Show();
}

void LiveShow::PointAtTheCup() {
    // The cup becomes the only target in the list before the next hint is asked for.
    Controller().options->btn = {Controller().bobaTea};
    DataParam::Get().isTutoring = false;
    Controller().ShowNextHint();
}

void LiveShow::ServeBonusDish() {
    // ClickBento uses this dish without a test, so it may be pressed only after the stream has
    // started.
    foodADsEating = Spawn<FoodTypeManager>(RandomPick(Content().foodADsManager), World::Get().SceneRoot());
    Controller().Put(foodADsEating->node, place::kBonusOnStream);
}

void LiveShow::ClickBento() {
    PlayerStreaming::pstream->ExpectBonusDish();
    foodADsEating->ClickOnCake();
    Controller().typeDragForEat = Carried::BonusPiece;
}

void LiveShow::SpawnComment() {
    CallEvery(kChatting, 0, kChatSeconds, Call(*this, &LiveShow::AudienceChatting));
}

void LiveShow::AudienceChatting() {
    // The beat after the last of what the player paid for, which stays up for it.
    if (isOffAirDue && !HasPaidToShow()) return DisplayForResult();
    // With six comments up, the oldest goes back to the pool before the new one is added, so the
    // list never exceeds six.
    if (commentSection.size() >= kMostComments) {
        ReturnToPool(commentSection.front()->node);
        commentSection.pop_front();
    }
    commentSection.emplace_back(Spawn<AudienceComment>(kCommentTemplate, *commentPos));
}

void LiveShow::UserComment() {
    if (DataParam::Get().isTutoring || userComment->GetText().empty()) return;
    // Enter sends too, and no cover stops that.
    if (commentCount >= kMostSends) return;
    // The send is counted before the video is asked for. The third one covers the button, and a
    // fourth is turned away above.
    if (++commentCount == kMostSends) commentGrayBTN->Show();
    AdsController::instanceAds->ShowReward("CommentLiveStream", "", Call(*this, &LiveShow::UserCommentReward));
}

void LiveShow::UserCommentReward() {
    MyAnalytics::SUM_PLAYER_COMMENT();
    paidComments.push_back(userComment->GetText());
    // The donation is won now, though it comes two beats of the chat later.
    PopupProperty::popup->Owe(kDonation);
}

void LiveShow::Finish() {
    // The phase changes before the signal, so whoever listens to `over` already finds the result
    // state.
    Controller().gpSate = GamePlayState::result;
    over.Emit();
    CallAfter("DisplayForResult", kChatSeconds, Call(*this, &LiveShow::DisplayForResult));
}

bool LiveShow::HasPaidToShow() const {
    return !paidComments.empty() || donationsDue > 0;
}

void LiveShow::DisplayForResult() {
    // Worked out anew at each call: true leaves the stream on the air for the chat beat to retry,
    // false lets it close now.
    isOffAirDue = HasPaidToShow();
    if (isOffAirDue) return;
    liveScene->Hide();
    liveIMG->Hide();
    // A beat that went on would put up new comments after the list has been emptied.
    CancelCall(kChatting);
    for (; !commentSection.empty(); commentSection.pop_back()) ReturnToPool(commentSection.back()->node);
    RememberMealTime();
    takePictureBtn->Show();
    ended.Emit();
}

}  // namespace pup
