// The stage's option list, as the tea's and the dishes' plays use it.
#pragma once

namespace pup {

class Bot;
class Node;

// Whether the list is in place and takes taps.
bool AreOptionsOpen();
// Waits for the list and scrolls until that option's cell can be pressed.
const Node& ReachOption(Bot& bot, int option);
// The current step's option that the viewer ordered, bought if need be. Failing that, option 0.
int ObtainWantedOption(Bot& bot);

}  // namespace pup
