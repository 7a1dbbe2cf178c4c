// What takes a press. A button's own node is the rules' to move, scale and hide; its face, which holds its pictures
// and text, squashes under the finger. The action may be left out and connected to `clicked` later.
#pragma once

#include "engine/ui/button.h"
#include "scenes/kit/label.h"
#include "scenes/kit/pictures.h"

namespace pup::kit {

struct ButtonOptions {
    std::string name = "Button";
    Vec2 at{0, 0};
    Vec2 anchor = kCentre;
    Vec2 size{300, 100};
    std::string term;
    std::string text;
    // Shown before the text, or after it; alone on a short button that is given no text.
    std::string icon;
    bool iconAfter = false;
    Tone tone = Tone::Berry;
    // Not for a popup's buttons, which are all disabled while it opens.
    bool greysWhenDisabled = false;
    bool hidden = false;
};
pup::Button& Button(Node& parent, const ButtonOptions& options, Action action = {});
// The same in gold, with the video mark.
pup::Button& VideoButton(Node& parent, ButtonOptions options, Action action = {});

struct IconButtonOptions {
    std::string name = "IconButton";
    Vec2 at{0, 0};
    Vec2 anchor = kCentre;
    float size = 96;
    std::string icon;
    // A caption on a pill across its foot, at least 120 wide; give a wider one where there is room for it.
    std::string term;
    float captionWidth = 120;
    // The last part of a "ui/round_..." sprite's name.
    std::string disc = "cream";
    bool greysWhenDisabled = false;
    bool hidden = false;
};
pup::Button& IconButton(Node& parent, const IconButtonOptions& options, Action action = {});
// The gear in the top right corner, and the red cross on a panel's.
pup::Button& SettingsButton(Node& parent, Action action = {});
pup::Button& CloseButton(Node& panel, std::string name, Action action = {});

// A button whose face is any picture: a cell, a tab, a storefront. With no sprite the face shows only its children.
pup::Button& PictureButton(Node& parent, const PictureOptions& options, Action action = {});

// An unseen button. Without a size it covers its parent.
pup::Button& PressArea(Node& parent, const GroupOptions& options, Action action = {});

// Covers its parent and swallows every press. `Dim` darkens it too.
Node& Blocker(Node& parent, std::string name = "Blocker");
Node& Dim(Node& parent, std::string name = "Dim");

// Where to add what should squash with the button.
Image& FaceOf(const pup::Button& button);
Text& LabelOf(const pup::Button& button);

}  // namespace pup::kit
