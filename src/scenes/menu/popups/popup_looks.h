// The templates of the menu's popups, and the pieces that they have in common.
#pragma once

#include "scenes/kit/kit.h"

namespace pup {
class GrowingPopup;
}

namespace pup::menu {

Node& BuildBonusPopup(Node& parent);
Node& BuildWheelPopup(Node& parent);
Node& BuildMissionsPopup(Node& parent);
Node& BuildInvitationPopup(Node& parent);
Node& BuildNamePopup(Node& parent);

// The dimmed screen, the panel and its cross. Gives the panel.
Node& FrameGrowingPopup(GrowingPopup& popup, const kit::PanelOptions& options, std::string closeButton, Action close);

struct ClaimParts {
    Button& button;
    // The grey look that lies over the button.
    Node& cover;
    // The tick on the cover.
    Node& done;
};
ClaimParts BuildClaimButton(Node& parent, std::string name, Vec2 at);

}  // namespace pup::menu
