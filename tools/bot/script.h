#pragma once

#include <iosfwd>
#include <string>

#include "bot/monkey.h"

namespace pup {

// The bot's command language, which docs/bot.md describes: one command a line.
class Script {
public:
    Script(Bot& bot, uint64_t seed, std::ostream& output) : bot(bot), monkey(bot, seed), output(output) {}

    // Stops at the first line that cannot be done, with a BotFailure that quotes it.
    void Run(std::istream& lines);

private:
    void RunCommand(std::string_view verb, std::string_view rest);
    bool RunBareCommand(std::string_view verb);
    void Move(std::string_view rest);
    template <class T>
    T Amount(std::string_view text) const;
    float Duration(std::string_view text) const;

    Bot& bot;
    Monkey monkey;
    std::ostream& output;
};

}  // namespace pup
