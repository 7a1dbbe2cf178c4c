// The scene "Gameplay": the kitchen, the dog's room and everything that happens in them.
#pragma once

#include "engine/scene/node.h"

namespace pup {

class GameController;

namespace stage {

// What each part of the scene is built into.
struct Frame {
    GameController& controller;
    Node& world;
    // Covers the screen, at the order of the scene's UI. It lies over the kitchen's controls, and under the purse and
    // the gear.
    Node& ui;
};

}  // namespace stage

// Registers the scene and its templates.
void RegisterStage();

}  // namespace pup
