/*
 * Turns touches at the dog's mouth into drinking, bites and reactions, and counts finished items
 * until the show ends. The trigger callbacks start an action and, for the cup and the hamburger,
 * record it in the controller's `isActionForLiveStream`; `MaskDrinking` and `EatAgain` then carry
 * it on. `lastBite` keeps the animation rows from the bite until the skeleton's `completed` signal
 * picks a reaction from them.
 */
#include "stage/player_streaming.h"

#include "data/data_param.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/scene/random.h"
#include "frame/dog_actor.h"
#include "frame/music_controller.h"
#include "platform/log.h"
#include "stage/eating_withmask.h"
#include "stage/game_controller.h"
#include "stage/live_show.h"
#include "stage/tea_cup.h"

namespace pup {
namespace {

using Tags = DataParam::StringData;

constexpr float kDrinkSpeed = 1.2f;  // the cup's units a second
constexpr float kDeepestGulp = 0.5f;
constexpr float kBiteSeconds = 0.5f;
constexpr int kHamburgerBites = 3;
constexpr char kChew[] = "emoji_chew";
constexpr char kEatWithSpoon[] = "emoji_eatwithspoon";

int GetRandom(int first, int second) {
    return RandomInt(0, 2) == 0 ? first : second;
}

void PlayBiteSound() {
    constexpr std::array kBites{effect::kBite, effect::kCrunch, effect::kSoftChew};
    Sounds().PlaySoundOther(true, RandomPick(kBites));
}

bool IsPiece(const Collider& touched) {
    constexpr std::array kPieces{std::string_view(Tags::CREAMCAKE_TAG), std::string_view(Tags::PIZZA_TAG),
                                 std::string_view(Tags::BENTO_TAG), std::string_view(Tags::ICREAM_TAG),
                                 std::string_view(Tags::BINGSU_TAG)};
    return std::ranges::any_of(kPieces, [&](std::string_view tag) { return touched.HasTag(tag); });
}

}  // namespace

void PlayerStreaming::Started() {
    dog->Idle();
    dog->skeleton.completed.Connect(*this, &PlayerStreaming::CompleteFunc);
}

void PlayerStreaming::TriggerEntered(Collider& other) {
    if (&other == waitingCol.Get()) return;
    // Stays off until `CompleteFunc` sees a reaction end.
    waitingCol->SetEnabled(false);
    // The cup and the hamburger are held at the mouth and need an idle dog; pieces are taken
    // whatever the current action.
    const bool isFree = Controller().isActionForLiveStream == LiveAction::Idle;
    if (other.HasTag(Tags::DRINK_TAG)) {
        if (isFree) StartDrinking();
    } else if (other.HasTag(Tags::HAMBURGER_TAG)) {
        if (isFree) StartBiting(*other.node.GetAbove<EatingWithmask>());
    } else if (IsPiece(other)) {
        TakePiece(*other.node.GetAbove<FoodTypeManager>());
    }
}

void PlayerStreaming::TriggerExited(Collider& other) {
    GameController& stage = Controller();
    // A finished cup has already had its reaction in `MaskDrinking`, so taking it away must not
    // start another.
    if (other.HasTag(Tags::DRINK_TAG) && !stage.doneDrinking) {
        stage.isActionForLiveStream = LiveAction::Idle;
        ReactToTea();
    } else if (other.HasTag(Tags::HAMBURGER_TAG)) {
        stage.isActionForLiveStream = LiveAction::Idle;
    }
}

void PlayerStreaming::StartDrinking() {
    Sounds().PlaySoundOther(true, GetRandom(effect::kStrawSip, effect::kStrawSlurp));
    dog->LoopRow(dog_row::kDrink);
    // The end of a round of drinking is not the end of the reaction it cut short.
    doneRandomStepEating = false;
    Controller().isActionForLiveStream = LiveAction::Drinking;
    isEating = true;
}

void PlayerStreaming::MaskDrinking() {
    GameController& stage = Controller();
    // The cap matters on slow frames: one of 0.02 s drains 0.024, but a stall of 1 s drains 0.5
    // instead of 1.2.
    stage.cup->Drain(std::min(kDrinkSpeed * DeltaTime(), kDeepestGulp));
    if (!stage.cup->IsEmpty() || stage.doneDrinking) return;
    stage.DoneDrinking();
    ReactToTea();
    CheckDoneAll();
    ActiveFanDonatePanel();
    stage.cup->stickerDoneTea->Show();
}

void PlayerStreaming::ReactToTea() {
    const int sour = Controller().indexAnimSour;
    // A sourness row of 1 or more replaces the random pair.
    React(sour >= 1 ? sour : GetRandom(dog_row::kRefreshed, dog_row::kLickLips));
}

void PlayerStreaming::StartBiting(EatingWithmask& hamburger) {
    GameController& stage = Controller();
    bitten = hamburger;
    lastBite = hamburger.indexForAnimFood;
    // Spice keeps the chewing row and replaces both reaction rows: {4, 7, 8} with spicy rows 11
    // and 12 becomes {4, 11, 12}.
    if (stage.indexAnimSpicy1 >= 1) lastBite = {lastBite[0], stage.indexAnimSpicy1, stage.indexAnimSpicy2};
    // Only an untouched hamburger is bitten on contact; on a later touch the next bite is left to
    // another call of `EatAgain`.
    if (hamburger.countMask == 0) EatAgain();
    dog->WearFace(DogActor::AnimationOf(dog_row::kChew));
    stage.isActionForLiveStream = LiveAction::Biting;
    isEating = true;
}

void PlayerStreaming::EatAgain() {
    PlayBiteSound();
    // The count before the increment selects the bite, so the three bites use 0, 1 and 2, and the
    // third finishes the hamburger.
    bitten->EatAgain(bitten->countMask);
    if (++bitten->countMask >= kHamburgerBites) {
        Controller().DoneEat();
        ActiveFanDonatePanel();
        CheckDoneAll();
    }
    dog->skeleton.Play(DogActor::AnimationOf(bitten->indexForAnimFood[0]));
    Controller().timeActionForLiveStream = kBiteSeconds;
}

void PlayerStreaming::TakePiece(FoodTypeManager& food) {
    PlayBiteSound();
    lastBite = food.indexForAnimFood;
    dog->PlayRow(lastBite[0]);
    isEating = true;
    food.Eating();
}

void PlayerStreaming::React(int row) {
    dog->PlayRow(row);
    dog->VoiceRow(row);
    doneRandomStepEating = true;
}

void PlayerStreaming::CompleteFunc(const std::string& animation) {
    // This must run before the chewing check below. In the other order, the flag that `React` has
    // just set would be cleared in the same call, and idling would replace the new reaction.
    if (doneRandomStepEating) {
        waitingCol->SetEnabled(!doneAll);
        dog->Idle(DogActor::AnimationOf(dog_row::kStreamIdle));
        doneRandomStepEating = isEating = false;
    }
    if (animation != kChew && animation != kEatWithSpoon) return;
    React(GetRandom(lastBite[1], lastBite[2]));
    // After the spoon the dog counts as free while it still reacts; after chewing it stays busy
    // until the reaction ends.
    if (animation == kEatWithSpoon) isEating = false;
}

void PlayerStreaming::ActiveFanDonatePanel() {
    // `std::exchange` returns the old flag, so the panel opens on the first call only.
    if (!std::exchange(activePanelDonate, true)) fanDonatePanel->Show();
}

void PlayerStreaming::CheckDoneAll() {
    if (doneAll) return;
    ++countFood;
    LogDiagnostic("{} of the stream's {} items are finished", countFood, numberOfFoods);
    // An item finished while the panel is open is still counted, but the end waits for a later
    // call. With three items, tea and dish make 2, and closing the donation makes 3.
    if (fanDonatePanel->IsActive() || countFood < numberOfFoods) return;
    doneAll = true;
    // Both colliders go off before the finish, so that no further touch starts an action.
    thisCol->SetEnabled(false);
    waitingCol->SetEnabled(false);
    LiveShow::instance->Finish();
}

}  // namespace pup
