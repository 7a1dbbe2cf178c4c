/*
 * Plays a popup's opening and closing animations and keeps its buttons off during both, with the
 * animations' end events doing the rest.
 */
#include "frame/popup_manager.h"

#include "engine/anim/animator.h"
#include "engine/scene/pool.h"
#include "engine/ui/button.h"
#include "frame/music_controller.h"

namespace pup {

void PopupManager::OnClosePopupAnimEnvent() {
    ReturnToPool(node);
}

void PopupManager::ClosePopupBtn() {
    Sounds().SoundClickButton(button::kClose);
    // Turned off at once, so a second press cannot restart the closing.
    EnableButtons(false);
    popupAnimator->Play(nameAnimClosePopup);
}

void PopupManager::Enabled() {
    EnableButtons(false);
    popupAnimator->Play(nameAnimOpenPopup);
}

void PopupManager::EnableButtons(bool enable) {
    for (const auto& button : btns) button->SetEnabled(enable);
}

}  // namespace pup
