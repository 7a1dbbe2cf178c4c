#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "bot/bot.h"
#include "platform/temporary_folder.h"

namespace pup {

struct Start;

// One attempt to break the game. Its seed decides everything: the start, the save, the settings, the screen and the
// hour. The bot plays up to the start, the monkey takes over, and the bot must then finish the mode and get home.
class Trial {
public:
    explicit Trial(uint64_t seed);

    std::string Describe() const;
    // Throws when the game does, when it cannot be finished, when the coins go below zero, when the save does not
    // read back, or when one written on losing the focus is not the one that quitting at that moment leaves.
    void Run();

private:
    void ChooseSettings();
    void ChooseSave();
    void Play(Bot& bot);
    void CheckSaveOnLosingFocus(Bot& bot) const;
    bool ReachStart(Bot& bot);
    template <class T>
    T OneOf(std::initializer_list<T> choices);

    const Start& start;
    std::mt19937_64 dice;
    TemporaryFolder folder;
    BotOptions options;
    std::string save;  // empty for a new player
    int rounds;        // among which the monkey's actions are shared
};

}  // namespace pup
