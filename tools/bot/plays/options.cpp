/*
 * Reaches and buys options in the stage's list. `ObtainWantedOption` matches the order against the
 * current step's materials by name and falls back to option 0, and `ReachOption` does the
 * scrolling for it.
 */
#include "bot/plays/options.h"

#include "bot/bot.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "stage/game_controller.h"
#include "stage/spawn_button.h"

namespace pup {

bool AreOptionsOpen() {
    return Controller().options->scrollTop->IsActive() && !Controller().inTweenScroll && !DataParam::Get().isTutoring;
}

const Node& ReachOption(Bot& bot, int option) {
    bot.WaitUntil("the options to slide in", AreOptionsOpen);
    const ListView& list = *Controller().options->scroller;
    bot.ScrollUntil(list, "an option", [&] { return list.CellAt(option) && bot.CanPress(*list.CellAt(option)); });
    bot.WaitUntil("the options to rest", [&] { return !list.IsMoving(); });
    // Looked up again after the rest, as the moving list may have dropped or shifted the cell. If
    // so, the whole search starts over.
    const Node* cell = list.CellAt(option);
    return cell && bot.CanPress(*cell) ? *cell : ReachOption(bot, option);
}

int ObtainWantedOption(Bot& bot) {
    const GameController& controller = Controller();
    const std::string& ordered = controller.IsMakingTea() ? DataParam::Get().reward : DataParam::Get().rewardAdvance;
    const auto& options = controller.Steps().at(controller.currentStep).mats;
    const auto match = std::ranges::find(options, ordered, &content::MaterialTea::name);
    if (match == options.end()) return 0;

    const auto option = static_cast<int>(match - options.begin());
    // Held as a reference, so the last line sees what Buy has changed. An ordered option that is
    // still not owned, say for want of coins, gives 0.
    const int& state = controller.IngredientState(controller.currentStep, option);
    const Node& cell = ReachOption(bot, option);
    if (state == SaveData::Mat::kSeen && match->cost <= Save().level.playerMoney) {
        bot.Tap(cell);
        bot.Tap("Buy");
    }
    return state == SaveData::Mat::kOwned ? option : 0;
}

}  // namespace pup
