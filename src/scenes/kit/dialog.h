// The look of everything that opens over a scene: a dimmed screen, a panel under a ribbon, and the way it comes and
// goes.
#pragma once

#include "engine/anim/animator.h"
#include "scenes/kit/label.h"

namespace pup::kit {

constexpr const char* kOpenState = "PopUpOpen";
constexpr const char* kCloseState = "PopUpClose";

struct PanelOptions {
    std::string name = "Panel";
    Vec2 at{0, 0};
    // At most 640 by 1140 fits every screen.
    Vec2 size{580, 640};
    // A term, for the ribbon across its top. Empty for no ribbon.
    std::string title;
    Tone tone = Tone::Berry;
};
// The toast-coloured panel with its stitched page. Keep 50 clear of its sides and foot, and 90 of its top.
Node& Panel(Node& parent, const PanelOptions& options);

// Gives `host` an animator with the two states: `body` overshoots in and shrinks away, while `dim`, if any, fades.
// The actions run at the ends of the states.
Animator& OpenAndClose(Node& host, Node& body, Node* dim, Action opened, Action closed);

}  // namespace pup::kit
