// The ways to the home menu, through it and out of it.
#pragma once

namespace pup {

class Bot;

// Presses what takes away the popup or dialog in front, agreeing to nothing. False when there is none.
bool Dismiss(Bot& bot);

// Reaches the idle menu from wherever the game is: the launch, the story, a popup, the waiting room or a mode.
void PlayHome(Bot& bot);

// Each goes home first, and ends with the cover open on the mode's scene.
void EnterStream(Bot& bot);
void EnterMart(Bot& bot);
void EnterNoelMart(Bot& bot);
// Ends as the ordering panel begins to open.
void OpenDelivery(Bot& bot);

}  // namespace pup
