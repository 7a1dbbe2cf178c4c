// The start-live button and what it leads to: the waiting room, its chat, the order and the making button.
#pragma once

#include "scenes/menu/room.h"

namespace pup::menu {

void BuildWaitingRoom(const Frame& frame, const Room& room);

}  // namespace pup::menu
