// The look of the hand that leads through the first stream.
#pragma once

#include "engine/scene/node.h"

namespace pup::stage {

Node& BuildTutorialHand(Node& parent);

}  // namespace pup::stage
