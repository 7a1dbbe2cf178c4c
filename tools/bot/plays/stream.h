// A whole stream.
#pragma once

#include <string_view>

namespace pup {

class Bot;

// From any moment on the stage, with nothing open over it, to the menu. See `ChooseDish` for the dish.
void FinishStream(Bot& bot, std::string_view dish = "");
// The first stream, from the stage's opening to the menu. Until the dog has drunk, it touches only what a hand points
// at and the one button that leads on.
void FollowTheHand(Bot& bot);

}  // namespace pup
