/*
 * Reads commands line by line and turns them into calls on the bot, the monkey or a named play.
 * `Run` splits off the verb, `RunCommand` picks the action, and verbs without an argument go on to
 * `RunBareCommand`. Mistakes surface as exceptions, which `Run` wraps with the line's number and
 * text.
 */
#include "bot/script.h"

#include <fmt/core.h>

#include <istream>
#include <ostream>

#include "bot/bot.h"
#include "bot/play_command.h"
#include "bot/sight.h"
#include "engine/render/picture.h"
#include "platform/parse_number.h"

namespace pup {
namespace {

constexpr std::string_view kBlanks = " \t\r";
// A day of game time. A longer wait is a mistake, and one too long to count in frames would pass in none.
constexpr float kLongestWait = 24 * 60 * 60;

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // For " tap A " the first kept index is 1 and the last is 5, which gives a length of 5 + 1 - 1
    // = 5.
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text) {
    // With no blank the search gives `npos`, the largest `size_t`, so the minimum is the text's
    // size and the second part comes out empty.
    const size_t end = std::min(text.find_first_of(kBlanks), text.size());
    return {text.substr(0, end), Trim(text.substr(end))};
}

Target ParseTarget(std::string_view text) {
    // "120,300" is read as a pixel, and whatever does not parse as a pair is taken as a node's
    // name or path.
    if (const auto pixel = ParsePair<float>(text, ',')) return Target::Pixel(*pixel);
    return std::string(text);
}

}  // namespace

void Script::Run(std::istream& lines) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto [verb, rest] = SplitFirstWord(Trim(line));
        // Blank lines and comments are skipped but still counted, so the number in an error
        // matches the script.
        if (verb.empty() || verb.starts_with('#')) continue;
        try {
            RunCommand(verb, rest);
        } catch (const std::exception& error) {
            throw BotFailure(fmt::format("line {}: {}: {}", number, Trim(line), error.what()));
        }
        // Flushed after each command, so that whoever reads the output has the answer before the
        // next command runs.
        output.flush();
    }
}

template <class T>
T Script::Amount(std::string_view text) const {
    const std::optional<T> amount = ParseNumber<T>(text);
    // The dereference below counts on `Fail` not returning when nothing was parsed.
    if (!amount || *amount < 0) bot.Fail(fmt::format("\"{}\" is not an amount", text));
    return *amount;
}

float Script::Duration(std::string_view text) const {
    const float seconds = Amount<float>(text);
    // The limit itself is allowed: 86400 passes and 86401 fails.
    if (seconds > kLongestWait) bot.Fail(fmt::format("{} seconds is longer than a day", text));
    return seconds;
}

void Script::RunCommand(std::string_view verb, std::string_view rest) {
    // The split by argument comes first, so "wait" alone and "release now" both fail, with
    // different messages.
    if (rest.empty()) {
        if (!RunBareCommand(verb)) bot.Fail("no such command, or its argument is missing");
    } else if (verb == "wait") {
        bot.Wait(Duration(rest));
    } else if (verb == "until") {
        bot.WaitFor(ParseTarget(rest));
    } else if (verb == "tap") {
        bot.Tap(ParseTarget(rest));
    } else if (verb == "press") {
        bot.Press(ParseTarget(rest));
    } else if (verb == "move") {
        Move(rest);
    } else if (verb == "type") {
        bot.Type(std::string(rest));
    } else if (verb == "shot") {
        bot.Screenshot().Save(rest);
    } else if (verb == "monkey") {
        monkey.Play(Amount<int>(rest));
    } else if (verb == "play") {
        // Only the first word names the play. "play stream ice-cream" runs "stream" with
        // "ice-cream" as its argument, and the argument may itself hold blanks.
        const auto [name, argument] = SplitFirstWord(rest);
        PlayCommand::Run(bot, std::string(name), argument);
    } else {
        bot.Fail("no such command, or it takes no argument");
    }
}

bool Script::RunBareCommand(std::string_view verb) {
    if (verb == "release") {
        bot.Release();
    } else if (verb == "unfocus") {
        bot.Unfocus();
    } else if (verb == "list") {
        output << sight::Describe() << '\n';
    } else if (verb == "events") {
        for (const std::string& name : bot.TakeEvents()) output << name << '\n';
    } else if (verb == "stats") {
        output << bot.TakeStats() << '\n';
    } else {
        return false;
    }
    return true;
}

// A name may hold spaces, so only a last word that is a number is the duration.
void Script::Move(std::string_view rest) {
    // "move Start Live 0.5" aims at "Start Live" for half a second, while "move Start Live" takes
    // the bot's default duration. A single word has no gap, so it is a target even if it is a
    // number.
    const size_t gap = rest.find_last_of(kBlanks);
    if (gap != std::string_view::npos && ParseNumber<float>(rest.substr(gap + 1))) {
        bot.Move(ParseTarget(Trim(rest.substr(0, gap))), Duration(rest.substr(gap + 1)));
    } else {
        bot.Move(ParseTarget(rest));
    }
}

}  // namespace pup
