/*
 * Keeps a finisher under each mode's scene name and runs the one for the active scene, after which
 * it waits for the menu.
 */
#include "bot/plays/play_on.h"

#include <map>

#include "bot/bot.h"
#include "bot/play_command.h"
#include "frame/loading_panel.h"
#include "frame/scene_names.h"

namespace pup {
namespace {

// Local to the function, so that it exists whenever a constant in another file registers during
// static initialization.
auto& Finishers() {
    static std::map<std::string, void (*)(Bot&)> finishers;
    return finishers;
}

const PlayCommand kOn("on", PlayOn::FinishRunningMode);

}  // namespace

PlayOn::PlayOn(std::string sceneName, void (*finish)(Bot&)) {
    Finishers()[std::move(sceneName)] = finish;
}

void PlayOn::FinishRunningMode(Bot& bot) {
    // A scene change that is under way decides which mode it is.
    bot.WaitUntil("the cover to open", [] { return !IsCoverShown(); });
    const auto finisher = Finishers().find(Scenes::Get().ActiveName());
    if (finisher == Finishers().end()) return;
    finisher->second(bot);
    bot.WaitUntil("the menu", [] { return InScene(scene::kMenu) && !IsCoverShown(); });
}

}  // namespace pup
