// The pieces that the scenes of both marts are built from. Each wires itself to the controller.
#pragma once

#include <string>

#include "data/save_data.h"
#include "engine/scene/node.h"

namespace pup {

class MartController;
class MartPick;

struct MartLayers {
    // In the world, measured in pixels from its origin.
    Node& aisle;
    // Follows the camera, over the aisle and under the top bar: for the cart, the checkout and the table.
    Node& screen;
};
// The camera between the aisle's two ends (world x), the top bar, the popup hub and the marts' popups.
MartLayers BuildMartFrame(MartController& mart, Node& root, float leftEnd, float rightEnd);

// Repeats a sprite of the screen's greatest height along the aisle.
void BuildAisleWall(Node& aisle, const std::string& sprite, float leftEnd, float rightEnd);

// The cart at the foot of the screen, for `mart.maxFood` foods, with the buttons "PutBack" and "Pay". Its sprites are
// "<look>_back", "<look>_filling" and "<look>_front". Gives the node of its front, which has room for a label.
Node& BuildCart(MartController& mart, Node& screen, const std::string& look);

// The next of the mart's timers: a countdown, and the button "Restock<shelf>" with its badge. 480 by 80.
void BuildRestockSign(MartController& mart, Node& parent, Vec2 at, SaveData::DogMart& saved, int shelf);

// Gives a pick its picture and makes its node a button of that size.
void FurnishPick(MartPick& pick, Vec2 size, Action click);

}  // namespace pup
