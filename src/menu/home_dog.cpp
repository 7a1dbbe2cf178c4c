/*
 * Switches the dog between idling, a periodic mood and the reaction to a touch. The mood comes
 * from a named repeating call, which a touch cancels and the return to idling starts again. The
 * skeleton's completion signal brings each reaction back to idle, so the animation names here must
 * match those that the skeleton reports.
 */
#include "menu/home_dog.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/device.h"
#include "data/sounds.h"
#include "engine/anim/skeleton.h"
#include "frame/dog_actor.h"
#include "frame/music_controller.h"

namespace pup {
namespace {

constexpr char kMoodCall[] = "ChangeSkinDogAfterSeconds";
constexpr float kMoodSeconds = 15;
constexpr int kWakingHour = 7;
constexpr int kNoon = 12;

constexpr char kPetted[] = "emoji_spoiled";
constexpr char kHungry[] = "emoji_hungry";
constexpr char kContent[] = "idle_normal3.2";

}  // namespace

HomeDog::HomeDog(DogActor& actor) : actor(actor) {
    actor.skeleton.completed.Connect(*this, &HomeDog::CompleteFunc);
}

// Gives no mood before 7 or during the whole hour of 12. At 9 the dog is hungry only if it has not
// been fed; at 15 a morning meal no longer counts, so kFedInTheMorning is hungry too.
HomeDog::Mood HomeDog::MoodAt(int hour, int meal) {
    if (hour < kWakingHour || hour == kNoon) return Mood::None;
    const bool hungry = hour < kNoon ? meal == SaveData::kNotFed : meal <= SaveData::kFedInTheMorning;
    return hungry ? Mood::Hungry : Mood::Content;
}

void HomeDog::StartMoods() {
    if (IsCallPending(kMoodCall)) return;
    CallEvery(kMoodCall, kMoodSeconds, kMoodSeconds, [this] { ChangeSkinDogAfterSeconds(); });
}

void HomeDog::DogIdleAnimation() {
    // A touch suspends the moods until its reaction is over, be it cut short.
    if (actor.skeleton.CurrentAnimation() == kPetted) StartMoods();
    actor.Idle();
}

void HomeDog::TouchingDog() {
    // A touch during the reaction would restart it.
    if (actor.skeleton.CurrentAnimation() == kPetted || DataParam::Get().isTutoring) return;
    ChangeSkinAnimDogWithIndex(dog_row::kPetted);
    // Otherwise a mood could replace the reaction halfway. DogIdleAnimation schedules the moods
    // again, with a full 15 seconds before the next.
    CancelCall(kMoodCall);
    Sounds().PlaySoundOther(true, effect::kDogPetted);
}

void HomeDog::ChangeSkinDogAfterSeconds() {
    const Mood mood = MoodAt(Now().Hour(), Save().dogStarveIndexAnim);
    if (mood == Mood::Hungry) {
        ChangeSkinAnimDogWithIndex(dog_row::kHungry);
    } else if (mood == Mood::Content) {
        actor.skeleton.Play(kContent);
        Sounds().PlaySoundOther(true, effect::kDogContent);
    }
}

void HomeDog::ChangeSkinAnimDogWithIndex(int row) {
    actor.PlayRow(row);
    actor.VoiceRow(row);
}

void HomeDog::CompleteFunc(const std::string& animation) {
    // The end of any other animation is ignored.
    if (animation == kPetted || animation == kHungry || animation == kContent) DogIdleAnimation();
}

}  // namespace pup
