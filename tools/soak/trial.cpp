#include "soak/trial.h"

#include <fmt/format.h>

#include <optional>
#include <sstream>

#include "bot/monkey.h"
#include "bot/plays/menu.h"
#include "bot/plays/play_on.h"
#include "bot/script.h"
#include "bot/stored_save.h"
#include "data/data_controller.h"
#include "data/save_text.h"
#include "soak/starts.h"

namespace pup {
namespace {

using enum Start::Needs;

constexpr int kActions = 300;
constexpr int kHoursInWeek = 168;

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
    if (WriteSaveText(ReadSaveText(SaveStoredIn(folder.Path()).value_or(""), options.now)) != WriteSaveText(left)) {
        bot->Fail("the stored save is not the one that was played");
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

}  // namespace pup
