/*
 * Feeds the dog on the live stream and then leads back to the menu. `PlayShow` runs
 * `EatEverything`, whose loop hands one offering at a time to `FeedSomething`: tea until it has
 * been drunk, then the dish, then the bonus dish. Progress is read afresh from the stage's
 * controller in each round and none is kept here, which lets the play begin midway.
 */
#include "bot/plays/show.h"

#include "bot/bot.h"
#include "bot/sight.h"
#include "engine/physics/shapes.h"
#include "frame/loading_panel.h"
#include "frame/scene_names.h"
#include "stage/food_type_manager.h"
#include "stage/game_controller.h"
#include "stage/live_show.h"
#include "stage/tea_cup.h"

namespace pup {
namespace {

constexpr float kMealSeconds = 120;

// `tip` is the part that the dog takes, from the carried thing's own middle.
void CarryToMouth(Bot& bot, const Node& food, Vec2 tip = {0, 0}) {
    // The carried thing hangs one unit above the finger, so the finger aims lower than the mouth.
    // With the mouth at (2, 5) and a tip at (0, 0.5), it goes to (2, 3.5).
    constexpr Vec2 kHeldAboveFinger{0, 1};
    bot.Press(food);
    bot.Move(Target::WorldPoint(Controller().playerMout->WorldPosition() - kHeldAboveFinger - tip), Bot::kDragSeconds);
}

void Offer(Bot& bot, const Node& food) {
    CarryToMouth(bot, food);
    bot.Wait(0.6f);
    bot.Release();
    bot.Wait(0.3f);
}

// Food without a `FoodTypeManager` counts as left while its node is active. Otherwise its collider
// must be enabled too.
bool HasFoodLeft(const Node& food) {
    const auto* pieces = food.Get<FoodTypeManager>();
    return food.IsActive() && (!pieces || pieces->foodCollider2D->IsEnabled());
}

void FeedSomething(Bot& bot) {
    if (!Controller().doneDrinking) {
        OfferTea(bot);
        // `OfferTea` leaves the finger down, so the straw stays at the mouth until the drink is
        // finished.
        bot.WaitUntil("the dog to drink up", [] { return Controller().doneDrinking; });
        bot.Release();
    } else if (HasFoodLeft(*Controller().food)) {
        OfferDish(bot);
    } else if (HasFoodLeft(LiveShow::instance->foodADsEating->node)) {
        OfferBonusDish(bot);
    }
}

}  // namespace

void OfferTea(Bot& bot) {
    const Node& cup = *Controller().bobaTea;
    CarryToMouth(bot, cup, Controller().cup->strawCol->WorldPosition() - cup.WorldPosition());
}

void OfferDish(Bot& bot) {
    Offer(bot, *Controller().food);
}

void OfferBonusDish(Bot& bot) {
    Offer(bot, LiveShow::instance->foodADsEating->node);
}

void EatEverything(Bot& bot) {
    const auto isIn = [](GamePlayState phase) { return Controller().gpSate == phase; };
    // The button is tapped only before the meal, as a call during the meal or at the result is
    // already past it.
    if (!isIn(GamePlayState::mukkbang) && !isIn(GamePlayState::result)) bot.Tap("GoLive");
    bot.RepeatUntil(
        "the end of the stream", [&] { return isIn(GamePlayState::result); }, [&] { FeedSomething(bot); },
        kMealSeconds);
}

void PlayShow(Bot& bot) {
    EatEverything(bot);
    bot.RepeatUntil(
        "the way back to the menu", [] { return InScene(scene::kMenu); },
        [&] {
            for (const char* button : {"TakePhoto", "ClaimPlain", "ToMenu"}) bot.TryTap(button);
        });
    bot.WaitUntil("the cover to open", [] { return !IsCoverShown(); });
}

}  // namespace pup
