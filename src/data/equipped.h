// The decor that the player has chosen, looked up in the content.
#pragma once

#include <string>

#include "data/content.h"

namespace pup {

// The skin of a dog that wears nothing.
inline constexpr char kNoClothes[] = "default";

// Null when nothing is chosen, which only clothes and spirits allow.
const content::ElementDecorType* Equipped(int category);
std::string EquippedClothesSkin();

}  // namespace pup
