// The menu's room: its decor, the dog at the table, and the spirit.
#pragma once

#include "scenes/menu/menu_frame.h"

namespace pup::menu {

// The room's sorting orders.
constexpr int kTableOrder = 0;
constexpr int kGearOrder = 1;
constexpr int kDogOrder = 2;
constexpr int kSpiritOrder = 10;

struct Room {
    // The table and all that is at it. It stands in the world at the table's far edge, and holds pixels.
    Node& table;
    // Where the spirit wanders, around its middle, and the spirit's buttons.
    Node& air;
    Node& spiritReward;
    // What the waiting room puts away.
    std::vector<Ref<Node>> homeThings;
};
Room BuildRoom(const Frame& frame);

}  // namespace pup::menu
