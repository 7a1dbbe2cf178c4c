// The table at which the foods of either mart are eaten.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pup {

class DogEatingFoodMart;
class MartController;
class MartFood;
class SpiritFoodEating;

// Covers the screen, and keeps presses from the aisle and the cart. It starts hidden.
Node& BuildDiningRoom(Node& screen, const std::string& sprite);

// Gives the middle of the table's far edge, under which everything on the table goes. It starts hidden.
Node& BuildTable(Node& screen, const std::string& table, const std::string& cloth);

// A line of help at the foot of the screen; by default, how to feed.
Node& BuildAdvice(Node& screen, std::string term = "martFeedAdvice", std::string icon = "hint");

// Each is on a new child of the table.
void SeatDog(MartController& mart, DogEatingFoodMart& dog);
void SeatSpirit(MartController& mart, SpiritFoodEating& spirit);

// Gives the node a trigger that the mouths answer to.
void MakeEdible(Node& node);

// Gives a food its rig, its done marker, its button (`touch` runs on the press) and a `piece` that still needs a
// picture. Both can touch a mouth. The node, which starts hidden, is 90 pixels above the food's foot.
void FurnishFood(MartFood& food, const std::string& rig, Action touch);
// Gives a food that stands in its place its napkin. `napkins` is a child of the table, behind all that stands on it.
void AddNapkin(MartFood& food, Node& napkins, Vec2 stretch = {1, 1});

}  // namespace pup
