// What the builders of the menu's parts stand on.
#pragma once

#include "frame/popup_property.h"
#include "menu/menu_controller.h"
#include "scenes/kit/kit.h"

namespace pup::menu {

struct Frame {
    Node& root;
    const kit::SceneParts& scene;
    MenuController& menu;
    PopupProperty& hub;
    // Spans the canvas. What is in it makes way for the decorations shop and for the waiting room.
    Node& buttons;
};

// The buttons that open a popup.
struct PopupButtons {
    Button& missions;
    Button& bonus;
    Button& wheel;
    Button& invite;
    Button& profile;
};

}  // namespace pup::menu
