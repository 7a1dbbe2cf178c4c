// The scenery of the making: a tiled wall with shelves, and the counter.
#pragma once

#include "engine/scene/node.h"

namespace pup::stage {

Node& BuildKitchen(Node& world);

}  // namespace pup::stage
