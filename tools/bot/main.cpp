// pupcast-bot: plays the game from a script, without a window.
#include <fmt/core.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/command_line.h"
#include "bot/bot.h"
#include "bot/script.h"
#include "engine/render/picture.h"
#include "platform/files.h"
#include "platform/parse_number.h"
#include "platform/settings.h"
#include "platform/temporary_folder.h"

namespace pup {
namespace {

// Reads the command line, launches a bot and plays a script on it. main ties the options to the
// strings held here, ReadOptions turns them into BotOptions, and RunScript makes the bot, connects
// the filming, feeds it the commands and quits. Values stay text until they are parsed, so that a
// bad one can be reported as a UsageError that names its option.
struct Arguments {
    std::string script;
    std::string seed = std::to_string(LaunchOptions().seed);
    std::string now = BotOptions().now.ToString();
    bool draw = false;
    std::string film;
    std::string filmEvery = "1";
};

// A picture every few seconds of game time, numbered in turn, to see the moments that a play goes through.
void Film(Bot& bot, const std::filesystem::path& folder, double every) {
    std::filesystem::create_directories(folder);
    // Picture n is due at n * every, so with 2 they fall at 0, 2 and 4 s, and lateness does not
    // add up. One frame gives at most one picture; after a long frame, the next ones catch up. The
    // folder is copied because the listener outlives this call.
    bot.stepped.Connect([&bot, folder, every, taken = 0L]() mutable {
        if (bot.Elapsed() < static_cast<double>(taken) * every) return;
        bot.Screenshot().Save(folder / fmt::format("{:05}.png", taken++));
    });
}

BotOptions ReadOptions(LaunchOptions launch, const Arguments& arguments) {
    const auto seed = ParseNumber<uint64_t>(arguments.seed);
    if (!seed) throw UsageError(fmt::format("--seed needs a whole number, not \"{}\"", arguments.seed));
    const auto now = DateTime::Parse(arguments.now);
    if (!now) throw UsageError(fmt::format("--now needs \"YYYY-MM-DD HH:MM:SS\", not \"{}\"", arguments.now));
    launch.seed = *seed;
    // Filming turns drawing on, since the pictures are captured from what was drawn.
    return {.launch = std::move(launch), .now = *now, .drawEveryFrame = arguments.draw || !arguments.film.empty()};
}

void RunScript(BotOptions options, const Arguments& arguments) {
    const std::string& file = arguments.script;
    const bool fromInput = file.empty() || file == "-";
    std::istringstream fileLines(fromInput ? "" : ReadFile(file));
    std::optional<TemporaryFolder> scratch;
    // scratch is declared before bot and so destroyed after it: the folder must last as long as
    // the game that uses it.
    if (options.launch.dataFolder.empty()) options.launch.dataFolder = scratch.emplace().Path();

    Bot bot(options);
    if (!arguments.film.empty()) {
        const auto every = ParseNumber<double>(arguments.filmEvery);
        if (!every || *every <= 0) throw UsageError("--film-every needs a number of seconds above 0");
        // The bot's constructor has already run the first frame, so filming starts with the
        // second.
        Film(bot, arguments.film, *every);
    }
    Script(bot, options.launch.seed, std::cout).Run(fromInput ? std::cin : fileLines);
    // Not reached when the script throws, so a failed run ends without the quit event.
    bot.Quit();
}

}  // namespace
}  // namespace pup

int main(int argc, char** argv) {
    pup::Arguments arguments;
    pup::CommandLine commandLine("pupcast-bot",
                                 "Plays Pupcast without a window, on a simulated clock. One command a line:\n"
                                 "  wait SECONDS, until NAME, tap T, press T, move T [SECONDS], release, type TEXT,\n"
                                 "  unfocus, list, events, shot FILE, stats, play MODE, monkey N\n"
                                 "T is a node's name, or X,Y in pixels from the top left.");
    // The help texts below quote the strings as they stand now, before Run, and so show the
    // defaults.
    commandLine.AddOption("script", "FILE", arguments.script, "The commands (standard input)");
    commandLine.AddOption("--seed", "N", arguments.seed, "The seed of all that is random (" + arguments.seed + ")");
    commandLine.AddOption("--now", "TIME", arguments.now, "The local time at the launch (" + arguments.now + ")");
    commandLine.AddFlag("--draw", arguments.draw, "Draw every frame");
    commandLine.AddOption("--film", "DIR", arguments.film, "Draw, and keep a picture of every second in DIR");
    commandLine.AddOption("--film-every", "SECONDS", arguments.filmEvery, "How often --film keeps a picture (1)");
    return commandLine.Run(argc, argv, [&](pup::LaunchOptions launch) {
        // ReadOptions runs first, so a bad seed or time is reported before a game is launched.
        pup::RunScript(pup::ReadOptions(std::move(launch), arguments), arguments);
    });
}
