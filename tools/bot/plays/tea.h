// Making the bubble tea.
#pragma once

namespace pup {

class Bot;

// Taps, drags or shakes as the current step asks, and ends when Next shows.
void DoTeaStep(Bot& bot, int option);
// From any moment of the tea's making to its display, filling the order when it can.
void MakeTea(Bot& bot);

}  // namespace pup
