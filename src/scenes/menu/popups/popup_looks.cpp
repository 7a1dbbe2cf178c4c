/*
 * Holds two pieces shared by the menu's popups: the frame of a growing popup, and a claim button
 * with a grey cover.
 */
#include "scenes/menu/popups/popup_looks.h"

#include "menu/popups/growing_popup.h"

namespace pup::menu {

Node& FrameGrowingPopup(GrowingPopup& popup, const kit::PanelOptions& options, std::string closeButton, Action close) {
    kit::Dim(popup.node);
    Node& panel = kit::Panel(popup.node, options);
    popup.popup = panel;
    popup.btns.push_back(kit::CloseButton(panel, std::move(closeButton), std::move(close)));
    return panel;
}

ClaimParts BuildClaimButton(Node& parent, std::string name, Vec2 at) {
    kit::ButtonOptions options{
        .name = std::move(name), .at = at, .size = {154, 72}, .term = "reward_claim", .tone = kit::Tone::Mint};
    Button& button = kit::Button(parent, options);
    // The same options serve again, so the cover has the button's exact place and size. The tick
    // is a child of the cover, so hiding the cover hides the tick too.
    options.name = "NothingToClaim";
    options.tone = kit::Tone::Grey;
    Button& cover = kit::Button(parent, options);
    cover.SetEnabled(false);
    Node& done = kit::Icon(cover.node, "tick", {-14, -8}, 60, kit::kTopRight).node;
    kit::PopIn(done);
    return {button, cover.node, done};
}

}  // namespace pup::menu
