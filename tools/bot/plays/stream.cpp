/*
 * Plays whole streams by chaining the tea, dish and show plays. An ordinary stream goes through
 * `FinishStream`, while the tutorial goes through `FollowTheHand`, which copies hints until the
 * dog has drunk and then joins the same `PlayShow`. The constants `kStream` and `kStreamOn` tie
 * these plays to the command name and to the gameplay scene.
 */
#include "bot/plays/stream.h"

#include <glm/geometric.hpp>

#include "bot/bot.h"
#include "bot/play_command.h"
#include "bot/plays/dishes.h"
#include "bot/plays/menu.h"
#include "bot/plays/play_on.h"
#include "bot/plays/show.h"
#include "bot/plays/tea.h"
#include "engine/anim/skeleton.h"
#include "frame/loading_panel.h"
#include "frame/scene_names.h"
#include "stage/game_controller.h"
#include "stage/tutorial_gp_manager.h"

namespace pup {
namespace {

constexpr float kTutorialSeconds = 180;

// Watches the sliding hand until it jumps back, and gives where it had got to.
Vec2 EndOfSlide(Bot& bot, const Node& hand) {
    // Distances are taken from the hand's parent, where the slide starts. If the hand had got 4
    // units away and is next seen at 1.5, that is under half, so it has jumped back and the end
    // stays at 4. A smaller step back, say to 3.9, is just recorded as the new end.
    const auto travelled = [&](Vec2 to) { return glm::distance(to, hand.Parent()->WorldPosition()); };
    Vec2 end = hand.WorldPosition();
    bot.WaitUntil("the hand to start over", [&] {
        if (travelled(hand.WorldPosition()) < travelled(end) / 2) return true;
        end = hand.WorldPosition();
        return false;
    });
    return end;
}

void CopyTheHand(Bot& bot, const TutorialGPManager& tutorial) {
    const Node& pointedAt = *tutorial.handHint->Parent();
    if (tutorial.handSA->CurrentAnimation() == TutorialGPManager::kTapAnimation) return bot.Tap(pointedAt);

    const Vec2 end = EndOfSlide(bot, *tutorial.handHint);
    bot.Press(pointedAt);
    bot.Move(Target::WorldPoint(end), Bot::kDragSeconds);
    // While tea is being made the drag ends at once. Afterwards the thing dragged is the drink,
    // which must be held until it is finished.
    if (!Controller().IsMakingTea()) bot.WaitUntil("the dog to drink up", [] { return Controller().doneDrinking; });
    bot.Release();
}

void FollowOneHint(Bot& bot) {
    const TutorialGPManager& tutorial = *Controller().tutoGP;
    if (tutorial.handHint->IsActiveInHierarchy()) return CopyTheHand(bot, tutorial);
    // The option is not used in the shaking step, so 0 merely fills the argument.
    if (Target("ShakingHand").Place()) return DoTeaStep(bot, 0);
    // One tap ends the round, so that the hints are looked at again before anything else is
    // touched.
    for (const char* button : {"Next", "DishList", "Make", "GoLive"}) {
        if (bot.TryTap(button)) return;
    }
}

// A popup takes a moment to open and another to close.
void ClearTheWay(Bot& bot) {
    constexpr float kPopupSeconds = 0.5f;
    do {
        bot.Wait(kPopupSeconds);
    } while (bot.WatchVideo() || Dismiss(bot));
}

void FinishFromAnywhere(Bot& bot) {
    ClearTheWay(bot);
    // The scene is checked after the popups are gone, since closing them may have led elsewhere.
    if (InScene(scene::kGameplay)) FinishStream(bot);
}

void PlayStream(Bot& bot, std::string_view dish) {
    EnterStream(bot);
    FinishStream(bot, dish);
    PlayHome(bot);
}

const PlayCommand kStream("stream", PlayStream);
const PlayOn kStreamOn(scene::kGameplay, FinishFromAnywhere);

}  // namespace

void FinishStream(Bot& bot, std::string_view dish) {
    MakeTea(bot);
    MakeDish(bot, dish);
    PlayShow(bot);
}

void FollowTheHand(Bot& bot) {
    bot.WaitUntil("the stage", [] { return InScene(scene::kGameplay) && !IsCoverShown(); });
    // This must follow the wait for the stage, and `FollowOneHint` relies on it when it
    // dereferences the tutorial.
    if (!Controller().tutoGP) bot.Fail("this stream has no tutorial");
    bot.RepeatUntil(
        "the hand to lead to the dog's first drink", [] { return Controller().doneDrinking; },
        [&] { FollowOneHint(bot); }, kTutorialSeconds);
    PlayShow(bot);
}

}  // namespace pup
