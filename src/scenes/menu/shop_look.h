// The decorations shop: a tray that rises under the room, its two popups, and the way the menu makes room for it.
#pragma once

#include "scenes/menu/room.h"

namespace pup::menu {

void SetUpShop(const Frame& frame, const Room& room);

}  // namespace pup::menu
