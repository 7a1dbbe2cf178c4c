// The five dishes. Each is one skeleton that is built up on the counter and then eaten on stream, with whatever its way
// of being eaten needs below it.
#pragma once

#include "engine/scene/node.h"

namespace pup::stage {

// The height of a dish's foot over its origin.
constexpr float kDishFoot = -2.5f;

Node& BuildHamburger(Node& parent);
Node& BuildPizza(Node& parent);
Node& BuildShavedIce(Node& parent);
Node& BuildIceCream(Node& parent);
Node& BuildCake(Node& parent);

}  // namespace pup::stage
