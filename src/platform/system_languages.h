#pragma once

#include <string>
#include <vector>

namespace pup {

// The codes, such as "en", of the languages that the player's system is set to, the most wanted first.
std::vector<std::string> SystemLanguages();

}  // namespace pup
