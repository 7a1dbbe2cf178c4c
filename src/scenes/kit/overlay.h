// A canvas for what outlives a scene and so cannot lean on its canvas.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pup::kit {

// It follows whichever camera is the main one, and always holds the whole of 720 by 1280.
Node& Overlay(Node& parent, std::string name, int order);

}  // namespace pup::kit
