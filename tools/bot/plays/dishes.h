// Choosing and making the stream's dish.
#pragma once

#include <string_view>

namespace pup {

class Bot;

// From the finished tea or the dish board to the press of Make. The dish is named as in `play stream`. Without a name
// it is the one that the viewer ordered, or else the first.
void ChooseDish(Bot& bot, std::string_view dish);
// Taps the option and ends when Next shows.
void DoDishStep(Bot& bot, int option);
// From any moment after the tea's last step to the dish's display, filling the order when it can.
void MakeDish(Bot& bot, std::string_view dish);

}  // namespace pup
