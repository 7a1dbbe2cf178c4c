// The places at which a trial hands the game to the monkey: every scene, and every phase of it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pup {

struct Start {
    // What the save must be for the script to get there.
    enum class Needs { Nothing, NewSave, Coins, LowLevel, Christmas };

    std::string name;
    Needs needs;
    // The bot's commands. They are broken off up to `seconds` after `reached` first holds; without one, after their
    // end.
    std::string script;
    std::function<bool()> reached;
    float seconds;
};

const std::vector<Start>& Starts();

}  // namespace pup
