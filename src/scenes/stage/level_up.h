// After the reward: the level's bar, and the panel of a level-up with its box and its items.
#pragma once

#include "scenes/stage/stage_scene.h"

namespace pup::stage {

void BuildDayProgress(const Frame& frame);
void RegisterLevelUp();

}  // namespace pup::stage
