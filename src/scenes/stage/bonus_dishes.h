// The templates of the bonus dishes: the bento, the fried chicken and the takoyaki.
#pragma once

#include "engine/scene/node.h"

namespace pup::stage {

void RegisterBonusDishes();

}  // namespace pup::stage
