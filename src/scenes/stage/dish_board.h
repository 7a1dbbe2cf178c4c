// The look of the dish board, and of the buttons that lead from one part of a dish's making to the next.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pup::stage {

// Both begin hidden.
Node& BuildDishBoard(Node& ui, Action make);
Node& BuildDishButton(Node& parent, std::string name, std::string term, Action action);

Node& BuildDishCell(Node& parent);

}  // namespace pup::stage
