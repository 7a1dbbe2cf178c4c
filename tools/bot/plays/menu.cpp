/*
 * Finds the way to the idle menu from other scenes and popups, and from there into a mode.
 * `PlayHome` repeats `StepHomewards`, which goes by what is in front: a video, a running mode, the
 * waiting room or a popup. The entering functions begin with `PlayHome`, so they press their
 * buttons from a known state.
 */
#include "bot/plays/menu.h"

#include <algorithm>
#include <array>

#include "bot/bot.h"
#include "bot/play_command.h"
#include "bot/plays/play_on.h"
#include "bot/sight.h"
#include "frame/loading_panel.h"
#include "frame/scene_names.h"
#include "menu/menu_controller.h"
#include "menu/waiting_room.h"

namespace pup {
namespace {

constexpr float kLongestWayHome = 600;  // a whole mode may lie on the way

bool IsOpenOn(const char* sceneName) {
    return InScene(sceneName) && !IsCoverShown();
}

bool IsIdleMenu(const Bot& bot) {
    return IsOpenOn(scene::kMenu) && bot.CanPress("StartLive");
}

// Whether the button takes away the thing in front, and agrees to nothing.
bool IsWayOut(const std::string& button) {
    // Names decide here, so a new popup's refusing button needs the prefix Close or a place in
    // this list, or `Dismiss` passes it by.
    static constexpr std::array kOthers{"CancelBuy", "ClaimCoins", "StorySkip", "ConsentNo", "SignInNo", "ShareNo"};
    return button.starts_with("Close") || std::ranges::find(kOthers, button) != kOthers.end();
}

void StepHomewards(Bot& bot) {
    constexpr float kPause = 0.1f;
    if (bot.WatchVideo()) return;
    // An order that is not yet sent is dropped with its panel.
    if (!IsCoverShown() && !InScene(scene::kMenu)) PlayOn::FinishRunningMode(bot);
    if (IsOpenOn(scene::kMenu) && Menu().waitingRoom->watingObject->IsActive()) {
        // Back is tried first, then a way out of whatever covers it, and Settings only when
        // neither could be pressed.
        if (!bot.TryTap("Back") && !Dismiss(bot)) bot.TryTap("Settings");
    } else {
        Dismiss(bot);
    }
    bot.Wait(kPause);
}

void Enter(Bot& bot, const char* door, const char* sceneName) {
    bot.Tap(door);
    bot.WaitUntil(sceneName, [&] { return IsOpenOn(sceneName); });
}

const PlayCommand kHome("home", PlayHome);

}  // namespace

// Takes the first way out in the order of `Pressables`; any others wait for another call.
bool Dismiss(Bot& bot) {
    for (const auto& [node, pixel] : sight::Pressables()) {
        if (IsWayOut(node->name)) return bot.TryTap(*node);
    }
    return false;
}

void PlayHome(Bot& bot) {
    const auto isHome = [&] { return IsIdleMenu(bot); };
    bot.RepeatUntil(
        "the idle menu", isHome, [&] { StepHomewards(bot); }, kLongestWayHome);
}

void EnterStream(Bot& bot) {
    PlayHome(bot);
    bot.Tap("StartLive");
    Enter(bot, "Making", scene::kGameplay);
}

void EnterMart(Bot& bot) {
    PlayHome(bot);
    Enter(bot, "Mart", scene::kDogmart);
}

void EnterNoelMart(Bot& bot) {
    PlayHome(bot);
    Enter(bot, "NoelMart", scene::kDogmartNoel);
}

void OpenDelivery(Bot& bot) {
    PlayHome(bot);
    bot.Tap("Delivery");
}

}  // namespace pup
