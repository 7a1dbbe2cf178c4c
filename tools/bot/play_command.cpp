/*
 * Maps play names to functions. The constructors of namespace-scope constants fill the map, and
 * `Run` looks a name up and calls what it finds.
 */
#include "bot/play_command.h"

#include <fmt/core.h>

#include <map>

#include "bot/bot.h"

namespace pup {
namespace {

// Built on first use, since constants in other source files may register before this file's own
// statics are initialized.
auto& Plays() {
    static std::map<std::string, std::function<void(Bot&, std::string_view)>> plays;
    return plays;
}

}  // namespace

PlayCommand::PlayCommand(std::string name, void (*play)(Bot&)) {
    Plays()[std::move(name)] = [play](Bot& bot, std::string_view argument) {
        if (!argument.empty()) bot.Fail("this play takes no argument");
        play(bot);
    };
}

PlayCommand::PlayCommand(std::string name, void (*play)(Bot&, std::string_view)) {
    Plays()[std::move(name)] = play;
}

void PlayCommand::Run(Bot& bot, const std::string& name, std::string_view argument) {
    const auto play = Plays().find(name);
    if (play == Plays().end()) bot.Fail(fmt::format("there is no play called \"{}\"", name));
    play->second(bot, argument);
}

}  // namespace pup
