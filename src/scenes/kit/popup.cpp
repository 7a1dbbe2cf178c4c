/*
 * Wraps popups and kept panels in their opening and closing animations. A popup is made in two
 * steps around its own component: `BeginPopup` adds the layer and the button collector, then
 * `FinishPopup` adds the dim, the panel and the cross, and ties the animation's ends to the
 * popup's handlers.
 */
#include "scenes/kit/popup.h"

#include "scenes/kit/buttons.h"

namespace pup::kit {
namespace {

// Stands before the popup on its node, so that the list is complete by the popup's first hook.
class ButtonCollector : public Component {
protected:
    void Created() override {
        auto& buttons = node.Get<PopupManager>()->btns;
        // A list that the caller has filled stays as it is, with nothing appended.
        if (!buttons.empty()) return;
        for (pup::Button* button : node.GetAllBelow<pup::Button>()) buttons.push_back(button);
    }
};

}  // namespace

Node& BeginPopup(Node& parent, std::string name) {
    return Layer(parent, std::move(name)).Add<ButtonCollector>().node;
}

Node& FinishPopup(PopupManager& popup, const PopupOptions& options) {
    Node& dim = Dim(popup.node);
    Node& panel =
        options.framed
            ? Panel(popup.node, {.at = options.at, .size = options.size, .title = options.title, .tone = options.tone})
            : Group(popup.node, {.name = "Panel", .at = options.at, .size = options.size});
    if (!options.closeButton.empty()) {
        CloseButton(panel, options.closeButton, Call(popup, &PopupManager::ClosePopupBtn));
    }
    // The popup keeps the animator, while the two calls tell it when opening and closing have
    // ended.
    popup.popupAnimator = OpenAndClose(popup.node, panel, &dim, Call(popup, &PopupManager::OnOpenPopupAnimEnvent),
                                       Call(popup, &PopupManager::OnClosePopupAnimEnvent));
    return panel;
}

void AnimatePanel(UIProperties& panel, Node& body, Node* dim) {
    // The relay sits on the body, though the animation is set up for the panel's node.
    EventForEndAnim& relay = body.Add<EventForEndAnim>();
    OpenAndClose(panel.node, body, dim, Call(relay, &EventForEndAnim::EventEnableBtn),
                 Call(relay, &EventForEndAnim::EventClosePopUp));
    panel.Load();
}

}  // namespace pup::kit
