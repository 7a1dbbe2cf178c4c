// The list of options on the tray, with its cells and its buy overlay, and the player's header.
#pragma once

#include "scenes/stage/stage_scene.h"

namespace pup::stage {

void BuildOptionList(const Frame& frame, Node& controls);

}  // namespace pup::stage
