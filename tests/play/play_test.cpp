/*
 * Starts, quits and restarts the game on a save in the fixture's temporary folder. The options
 * outlive each bot and carry the clock from one run to the next.
 */
#include "play/play_test.h"

#include <fmt/core.h>

#include <sstream>

#include "bot/plays/menu.h"
#include "bot/script.h"
#include "bot/stored_save.h"
#include "data/save_text.h"
#include "menu/mode_doors.h"

namespace pup {

void PlayTest::PrepareSave(const std::string& json) {
    StoreSaveIn(folder.Path(), json);
}

std::optional<std::string> PlayTest::StoredSave() const {
    return SaveStoredIn(folder.Path());
}

Bot& PlayTest::Launch() {
    bot = std::make_unique<Bot>(options);
    return *bot;
}

Bot& PlayTest::LaunchHome(int level, int coins) {
    using Markers = SaveData::ButtonMenuCheckIndex;
    // Who came this far has answered the introductions of the doors that are open, and toured the mart.
    const int mart = level >= ModeDoors::kMartLevel ? Markers::kToured : Markers::kIntroductionToCome;
    const int delivery = level >= ModeDoors::kDeliveryLevel ? Markers::kOpened : Markers::kIntroductionToCome;
    // dayCount is one below the level, so level 5 is stored as 4. Doubled braces are fmt's escape
    // for the single ones of the JSON.
    PrepareSave(fmt::format(R"({{"session": 1, "level": {{"dayCount": {}, "playerMoney": {}}}, )"
                            R"("buttonMenu": {{"openDogmart": {}, "openDelivery": {}}}}})",
                            level - 1, coins, mart, delivery));
    PlayHome(Launch());
    return *bot;
}

void PlayTest::Quit() {
    bot->Quit();
    // Has to be read before the reset, which destroys the clock along with the bot.
    options.now = bot->Clock().Now();
    bot.reset();
}

Bot& PlayTest::Relaunch(double hoursAway) {
    // Without a running bot, options.now already stands where the last Quit left it, and only the
    // hours away are added.
    if (bot) Quit();
    options.now = options.now.AddHours(hoursAway);
    return Launch();
}

SaveData PlayTest::SaveAfterQuitting() {
    return ReadSaveText(SaveLeftByQuitting(*bot, folder.Path()).value(), options.now);
}

std::string PlayTest::RunScript(const std::string& lines) {
    std::istringstream input(lines);
    std::ostringstream output;
    Script(*bot, options.launch.seed, output).Run(input);
    return output.str();
}

}  // namespace pup
