// `play first-run`: from the launch of a new save through the story, and then wherever the hand points.
#include "bot/bot.h"
#include "bot/play_command.h"
#include "bot/plays/menu.h"
#include "bot/plays/stream.h"
#include "frame/loading_panel.h"
#include "frame/scene_names.h"
#include "menu/menu_controller.h"
#include "menu/story_telling.h"

namespace pup {
namespace {

constexpr float kLongestStory = 120;

void HearTheStory(Bot& bot) {
    bot.RepeatUntil(
        "the menu", [] { return InScene(scene::kMenu); }, [&] { bot.TryTap("ConsentNo"); });
    if (!Menu().story) bot.Fail("this is no first run");
    const StoryTelling& story = *Menu().story;
    const auto turnThePage = [&] {
        if (!story.showPicture) bot.TryTap("StoryNext");
    };
    bot.RepeatUntil(
        "the story's end", [&] { return story.storyIndex < 0; }, turnThePage, kLongestStory);
}

void TapUnderTheHand(Bot& bot) {
    const Target highlight = "MenuHand/Highlight";
    bot.WaitUntil("the hand", [&] { return highlight.Place() && !IsCoverShown(); });
    bot.Tap(Target::Pixel(*highlight.Place()));  // NOLINT(bugprone-unchecked-optional-access): the wait just found it
}

void PlayFirstRun(Bot& bot) {
    HearTheStory(bot);
    TapUnderTheHand(bot);  // to the waiting room
    TapUnderTheHand(bot);  // and on to the stage
    bot.WaitUntil("the stage", [] { return InScene(scene::kGameplay) && !IsCoverShown(); });
    FollowTheHand(bot);
    PlayHome(bot);
}

const PlayCommand kFirstRun("first-run", PlayFirstRun);

}  // namespace
}  // namespace pup
