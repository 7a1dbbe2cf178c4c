#pragma once

#include <string>
#include <string_view>

namespace pup {

class Bot;

// One `play NAME [ARGUMENT]` of the bot's scripts. Each mode's file in plays/ defines its own as a constant:
//     const PlayCommand kMart("mart", PlayMart);
class PlayCommand {
public:
    PlayCommand(std::string name, void (*play)(Bot&));
    // The argument is empty when the script gives none.
    PlayCommand(std::string name, void (*play)(Bot&, std::string_view argument));

    static void Run(Bot& bot, const std::string& name, std::string_view argument);
};

}  // namespace pup
