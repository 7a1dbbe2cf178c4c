/*
 * Takes the stream from choosing a dish to having it finished. `MakeDish` reads the phase first,
 * so it can start at several points, and then calls `Cook` until the end overlay shows. A round of
 * `Cook` handles either one option step or the plain buttons between steps, as the game
 * controller's state decides.
 */
#include "bot/plays/dishes.h"

#include <fmt/core.h>

#include <map>

#include "bot/bot.h"
#include "bot/plays/options.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "stage/game_controller.h"

namespace pup {
namespace {

constexpr float kCookingSeconds = 120;

GamePlayState KindOf(Bot& bot, std::string_view dish) {
    static const std::map<std::string_view, GamePlayState> kinds{{"hamburger", GamePlayState::makeHamburger},
                                                                 {"pizza", GamePlayState::makePizza},
                                                                 {"shaved-ice", GamePlayState::makeBingsu},
                                                                 {"ice-cream", GamePlayState::makeIcream},
                                                                 {"cake", GamePlayState::makeCake}};
    if (dish.empty()) {
        // An order counts only while the save stands at `kAdvanceOrder` and no tutorial runs;
        // otherwise an empty name means the hamburger.
        const bool isOrdered = Save().questCount == SaveData::kAdvanceOrder && !GameController::IsTutorialRunning();
        return isOrdered ? DataParam::Get().secondFoodState : GamePlayState::makeHamburger;
    }
    if (!kinds.contains(dish)) bot.Fail(fmt::format("there is no dish \"{}\"", dish));
    return kinds.at(dish);
}

void Cook(Bot& bot) {
    if (AreOptionsOpen()) {
        DoDishStep(bot, ObtainWantedOption(bot));
        bot.Tap("Next");
        return;
    }
    const bool isPastTheSteps = Controller().currentStep == Controller().MaxStep();
    if (isPastTheSteps) bot.TryTap("Next");
    for (const char* button : {"Prepare", "DonePrepare", "OvenButton"}) bot.TryTap(button);
}

}  // namespace

void ChooseDish(Bot& bot, std::string_view dish) {
    const GamePlayState kind = KindOf(bot, dish);
    bot.RepeatUntil(
        "the dish board", [] { return Controller().foodBoard->IsActive(); }, [&] { bot.TryTap("DishList"); });
    for (int tab = 0; const content::FoodType& category : Content().foodType) {
        // The number goes up even for a category that is skipped below, so it stays the category's
        // index: a dish in the third one is under DishTab2.
        const std::string tabButton = fmt::format("DishTab{}", tab++);
        const auto food = std::ranges::find(category.foods, kind, &content::Food::state);
        if (food == category.foods.end()) continue;
        // `dayCount` is one less than the level: at 3, a dish unlocked at level 4 passes and one
        // at level 5 fails.
        if (Save().level.dayCount + 1 < food->levelUnlock) {
            bot.Fail(fmt::format("that dish comes at level {}", food->levelUnlock));
        }
        if (Target(tabButton).Place()) bot.Tap(tabButton);
        bot.Tap(food->name);
    }
    bot.Tap("Make");
}

void DoDishStep(Bot& bot, int option) {
    const Node& cell = ReachOption(bot, option);
    // An option that is already chosen is not tapped again.
    if (Controller().number != option) bot.Tap(cell);
    bot.WaitFor("Next");
}

void MakeDish(Bot& bot, std::string_view dish) {
    const auto isIn = [](GamePlayState phase) { return Controller().gpSate == phase; };
    // In these two phases there is no dish left to make.
    if (isIn(GamePlayState::mukkbang) || isIn(GamePlayState::result)) return;
    if (isIn(GamePlayState::makeTea) || isIn(GamePlayState::done)) ChooseDish(bot, dish);
    bot.RepeatUntil(
        "the finished dish", [] { return Controller().endOverlay1->IsActive(); }, [&] { Cook(bot); }, kCookingSeconds);
}

}  // namespace pup
