// The frames of the popups and of the root's kept panels, wired to their opening and closing.
#pragma once

#include <concepts>

#include "frame/popup_manager.h"
#include "frame/ui_properties.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/pictures.h"

namespace pup::kit {

struct PopupOptions {
    std::string name = "Popup";
    Vec2 at{0, 0};
    // At most 640 by 1140 fits every screen.
    Vec2 size{580, 640};
    // A term. Empty for no ribbon.
    std::string title;
    Tone tone = Tone::Berry;
    // The name of the cross in the corner, which calls `ClosePopupBtn`. Empty for none.
    std::string closeButton = "Close";
    // Without its frame, the panel is a bare group of that size.
    bool framed = true;
};

template <class T>
struct PopupParts {
    T& popup;
    Node& panel;
};

// The two halves of `Popup`, before and after the popup's component is added.
Node& BeginPopup(Node& parent, std::string name);
Node& FinishPopup(PopupManager& popup, const PopupOptions& options);

// A popup over a dimmed screen. Every button that it holds when it is first woken becomes one of its `btns`, unless
// the caller has listed some.
template <std::derived_from<PopupManager> T>
PopupParts<T> Popup(Node& parent, const PopupOptions& options) {
    T& popup = BeginPopup(parent, options.name).Add<T>();
    return {popup, FinishPopup(popup, options)};
}

// Gives a kept panel its opening and closing, and collects its buttons. Call it when the panel is complete.
void AnimatePanel(UIProperties& panel, Node& body, Node* dim);

}  // namespace pup::kit
