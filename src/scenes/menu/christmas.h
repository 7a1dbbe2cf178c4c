// What the Christmas look adds to the menu, whichever room the player has chosen.
#pragma once

#include "scenes/menu/room.h"

namespace pup::menu {

void DeckForChristmas(const Frame& frame, Room& room);

}  // namespace pup::menu
