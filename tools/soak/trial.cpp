#include "soak/trial.h"

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "bot/monkey.h"
#include "bot/plays/menu.h"
#include "bot/plays/play_on.h"
#include "bot/script.h"
#include "bot/stored_save.h"
#include "data/data_controller.h"
#include "data/save_text.h"
#include "frame/popup_property.h"
#include "soak/starts.h"

namespace pup {
namespace {

using enum Start::Needs;
using Json = nlohmann::json;

constexpr int kActions = 300;
constexpr int kHoursInWeek = 168;
constexpr size_t kMostDifferencesNamed = 12;

// The coins and the level of two saves, and then each member that differs, with the value of each.
std::string Differences(const std::string& first, std::string_view firstName, const std::string& second,
                        std::string_view secondName) {
    const Json before = Json::parse(first);
    const Json after = Json::parse(second);
    const auto line = [&](std::string_view member, const std::string& one, const std::string& other) {
        return fmt::format("{}: {} {}, {} {}", member, one, firstName, other, secondName);
    };
    const auto levelOf = [](const Json& save) { return save.at("level").at("dayCount").get<int>() + 1; };
    const auto coinsOf = [](const Json& save) { return save.at("level").at("playerMoney").get<int>(); };
    std::vector<std::string> lines = {line("coins", std::to_string(coinsOf(before)), std::to_string(coinsOf(after))),
                                      line("level", std::to_string(levelOf(before)), std::to_string(levelOf(after)))};
    const Json patch = Json::diff(before, after);
    for (size_t named = 0; named < patch.size(); ++named) {
        if (named == kMostDifferencesNamed) {
            lines.push_back(fmt::format("and {} more", patch.size() - named));
            break;
        }
        const Json& change = patch[named];
        const Json::json_pointer member(change.at("path").get<std::string>());
        lines.push_back(line(member.to_string(), before.contains(member) ? before.at(member).dump() : "nothing",
                             change.contains("value") ? change.at("value").dump() : "nothing"));
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

template <class T>
T Trial::OneOf(std::initializer_list<T> choices) {
    return choices.begin()[dice() % choices.size()];
}

Trial::Trial(uint64_t seed) : start(Starts()[seed % Starts().size()]), dice(seed) {
    options.launch.dataFolder = folder.Path();
    options.launch.seed = seed;
    ChooseSettings();
    if (start.needs != NewSave) ChooseSave();
    // A long run strays far; short ones leave the start's own phase in more states to be finished from.
    rounds = start.needs == NewSave ? 1 : OneOf({1, 4});
}

void Trial::ChooseSettings() {
    options.now = options.now.AddHours(static_cast<double>(dice() % kHoursInWeek));
    options.launch.screenSize = OneOf<glm::ivec2>({{720, 1280}, {720, 1280}, {720, 1680}, {768, 1024}});
    options.launch.settings = {start.needs == Christmas ? "xmas=1" : OneOf({"xmas=0", "xmas=0", "xmas=1"}),
                               OneOf({"videos=ready", "videos=ready", "videos=none"}),
                               OneOf({"language=en", "language=es", "language=fr"})};
    if (start.needs == NewSave)
        options.launch.settings.push_back(OneOf({"consentRequired=false", "consentRequired=true"}));
}

void Trial::ChooseSave() {
    const bool mustPay = start.needs == Coins || start.needs == Christmas;
    const int coins = mustPay ? OneOf({2500, 50000}) : OneOf({0, 150, 900, 50000});
    // Either a stream short of a level-up, or with every dish and door.
    const int level = start.needs == LowLevel ? OneOf({0, 1, 2, 3, 6, 10}) : OneOf({7, 9, 11});
    const int progress = start.needs == LowLevel ? 4 : 0;
    const int spirit = OneOf({-1, -1, 0, 3});
    save = fmt::format(R"({{"session": 1, "level": {{"dayCount": {}, "scale": {}, "playerMoney": {}}}, )"
                       R"("shopDataDecor": [{{}}, {{}}, {{}}, {{}}, {{}}, {{"elementSelect": {}}}]}})",
                       level, progress, coins, spirit);
}

std::string Trial::Describe() const {
    return fmt::format("seed {}: {}, {} round(s), {}x{}, {}, {} {}", options.launch.seed, start.name, rounds,
                       options.launch.screenSize.x, options.launch.screenSize.y, options.now.ToString(),
                       fmt::join(options.launch.settings, " "), save);
}

void Trial::Run() {
    if (!save.empty()) StoreSaveIn(folder.Path(), save);
    std::optional<Bot> bot(options);
    Play(*bot);
    bot->Quit();
    const SaveData left = Save();
    const std::string stored = WriteSaveText(ReadSaveText(SaveStoredIn(folder.Path()).value_or(""), options.now));
    if (stored != WriteSaveText(left)) {
        bot->Fail("the stored save is not the one that was played\n" +
                  Differences(stored, "stored", WriteSaveText(left), "played"));
    }

    options.now = bot->Clock().Now();
    PlayHome(bot.emplace(options));
    if (Save().level.playerMoney != left.level.playerMoney || Save().level.dayCount != left.level.dayCount) {
        bot->Fail("the next launch has other coins or another level");
    }
}

void Trial::Play(Bot& bot) {
    bot.stepped.Connect([&bot] {
        if (Save().level.playerMoney < 0) bot.Fail("the coins are below zero");
    });
    bot.unfocused.Connect([this, &bot] { CheckSaveOnLosingFocus(bot); });
    Monkey monkey(bot, dice());
    for (int round = 0; round < rounds; ++round) {
        // Later on, the monkey may have spent what the way there costs.
        if (!ReachStart(bot) && round == 0) bot.Fail("the start was never reached");
        monkey.Play(kActions / rounds);
        bot.Release();
        PlayOn::FinishRunningMode(bot);
        PlayHome(bot);
    }
}

bool Trial::ReachStart(Bot& bot) {
    const float delay = std::uniform_real_distribution(0.0f, start.seconds)(dice);
    std::optional<double> handOver;
    const auto isDue = [&] {
        if (!handOver && start.reached && start.reached()) handOver = bot.Elapsed() + delay;
        return handOver && bot.Elapsed() >= *handOver;
    };
    std::istringstream lines(start.script);
    std::ostringstream unread;
    bot.PlayUntil(isDue, [&] { Script(bot, options.launch.seed, unread).Run(lines); });
    if (!start.reached) bot.Wait(delay);
    return handOver || !start.reached;
}

// A game killed now, in the background, must come back with all that the player has won, as if it had quit.
void Trial::CheckSaveOnLosingFocus(Bot& bot) const {
    const std::optional<std::string> written = SaveStoredIn(folder.Path());
    if (!written) bot.Fail("losing the focus wrote no save");
    // The copy's popup hub first credits the coins it holds to the live save, as leaving the scene does, so that they
    // reach the copy's save as they land and not as a write adds them. Quitting does the same, but the check does not
    // rest on it.
    const std::optional<std::string> quitting = SaveLeftByQuitting(bot, folder.Path(), [] {
        if (PopupProperty::popup) PopupProperty::popup->SettleCoins();
    });
    if (!quitting) bot.Fail("quitting wrote no save");
    // The copy wrote into the same folder. The rest of the trial goes on from the save of this process.
    if (*quitting != *written) StoreSaveIn(folder.Path(), *written);
    const DateTime now = bot.Clock().Now();
    const std::string kept = WriteSaveText(ReadSaveText(*written, now));
    const std::string left = WriteSaveText(ReadSaveText(*quitting, now));
    if (kept != left) {
        bot.Fail("the save written on losing the focus is not the one that quitting leaves\n" +
                 Differences(kept, "written", left, "on quitting"));
    }
}

}  // namespace pup
