// The bubble tea: the cup and its physics, the drop zone, the machine and the shaking.
#pragma once

#include "scenes/stage/stage_scene.h"

namespace pup::stage {

void RegisterCups();
void BuildTea(const Frame& frame, Node& controls);

}  // namespace pup::stage
