// The stage from the go-live button on: the dog, the live overlay, the photo, the reward and the level-up. Also the
// viewer's order, which runs beside the making.
#pragma once

#include "scenes/stage/stage_scene.h"

namespace pup::stage {

void BuildShow(const Frame& frame, Node& table);
void RegisterShowTemplates();

}  // namespace pup::stage
