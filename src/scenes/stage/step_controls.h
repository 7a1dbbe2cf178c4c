// What frames every making: the tray, the step bar and its banner, Next and Again, and the finished thing's backdrop.
#pragma once

#include "scenes/stage/stage_scene.h"

namespace pup::stage {

void BuildStepControls(const Frame& frame, Node& controls);

}  // namespace pup::stage
