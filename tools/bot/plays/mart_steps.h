// What the bot does alike in both marts.
#pragma once

#include "bot/target.h"

namespace pup {

class Bot;
class MartFood;
class MartPick;

// Waits until the door, or whatever stands for it, and the tour are over.
void WaitForAisle(Bot& bot);
// Sits out a video, or presses what takes a popup away. True once the mart is unlocked and nothing lies over it.
bool ClearTheView(Bot& bot);
// Drags the aisle until the node is as near the middle of the screen as it gets.
void PanTo(Bot& bot, const Node& node);
// Pans to the pick and taps it. `PickFood` also watches the video, if that is its price, and waits for the landing.
void TapPick(Bot& bot, const MartPick& pick);
void PickFood(Bot& bot, const MartPick& pick);

// Taps the food open, unless it is or needs no opening.
void OpenFood(Bot& bot, const MartFood& food);
// Where the finger must be for the food to touch its eater's mouth.
Target MouthFor(const MartFood& food);
// Opens the food and feeds it to its eater until it is finished.
void FeedFood(Bot& bot, const MartFood& food);

// From the end panel, for its plain reward, to the menu.
void LeaveByEndPanel(Bot& bot);

}  // namespace pup
