// The companion spirit at the Christmas mart's table. Unlike the dog it never drinks, so it eats as it does anywhere.
#pragma once

#include "marts/spirit_food_eating.h"

namespace pup {

using SpiritNoelMartController = SpiritFoodEating;

}  // namespace pup
