// The menu's header, and the buttons and doors around the room.
#pragma once

#include "scenes/menu/menu_frame.h"

namespace pup::menu {

PopupButtons BuildButtons(const Frame& frame);

}  // namespace pup::menu
