#include "play/play_test.h"

#include <fmt/core.h>

#include <sstream>

#include "bot/plays/menu.h"
#include "bot/script.h"
#include "bot/stored_save.h"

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
    PrepareSave(fmt::format(R"({{"session": 1, "level": {{"dayCount": {}, "playerMoney": {}}}}})", level - 1, coins));
    PlayHome(Launch());
    return *bot;
}

void PlayTest::Quit() {
    bot->Quit();
    options.now = bot->Clock().Now();
    bot.reset();
}

Bot& PlayTest::Relaunch(double hoursAway) {
    if (bot) Quit();
    options.now = options.now.AddHours(hoursAway);
    return Launch();
}

std::string PlayTest::RunScript(const std::string& lines) {
    std::istringstream input(lines);
    std::ostringstream output;
    Script(*bot, options.launch.seed, output).Run(input);
    return output.str();
}

}  // namespace pup
