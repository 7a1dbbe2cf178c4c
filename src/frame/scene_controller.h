// What the frame asks of the running scene. Each scene's controller derives from this and overrides what concerns it,
// so that the cover, the toast, the popup hub, the settings and the end panel need not know the modes.
#pragma once

#include "engine/scene/node.h"

namespace pup {

class Text;

class SceneController : public Component {
public:
    // Empty in the launch scenes.
    static inline Ref<SceneController> active;

    SceneController() { active = this; }

    // Where the toast and the root's panels open: a node that spans a canvas.
    virtual Node& UiRoot() { return node; }

    // The cover. `Leaving` comes as it starts to close for another scene; the other three come for every change, to
    // whichever scene is active by then.
    virtual void Leaving() {}
    virtual void CoverClosed() {}
    virtual void CoverOpening() {}
    virtual void CoverOpened() {}

    // The settings popup: its home button, its back button in the menu, and its language arrows.
    virtual void GoHome();
    virtual void BackFromSettings() {}
    virtual void LanguageChanged() {}

    // The popup hub. A guarded popup is about to open: the scene hides its tutorial hand, and may refuse.
    virtual bool AdmitPopup() { return true; }
    // The same for the reminder of the viewer's order: gives the reminder's parent, or null to refuse.
    virtual Node* AdmitOrderReminder() { return nullptr; }
    virtual void ShopDecorOpening() {}
    virtual void ShopDecorFirstOpened() {}
    // The last coin of a claim has landed.
    virtual void ClaimEnded() {}

    // The end-of-mode panel: where it opens, the counter its coins fly to, and the moment its photo is taken.
    virtual Node& EndPanelParent() { return UiRoot(); }
    virtual Text* CoinCounter() { return nullptr; }
    virtual void EndPhotoTaken(Node& /*panel*/) {}
};

}  // namespace pup
