// The dishes' part of the stage: the dish board, the mixing bowl, and the five dishes themselves.
#pragma once

#include "scenes/stage/stage_scene.h"

namespace pup::stage {

void BuildDishes(const Frame& frame);
void RegisterDishTemplates();

}  // namespace pup::stage
