/*
 * Grows a panel from a tenth of its size. The tween's completion callback wakes the buttons that
 * Grow turned off, and Dismiss hands the node back to the pool.
 */
#include "menu/popups/growing_popup.h"

#include "engine/anim/tween.h"
#include "engine/scene/pool.h"
#include "engine/ui/button.h"
#include "frame/music_controller.h"

namespace pup {
namespace {

constexpr float kClosedScale = 0.1f;

}  // namespace

void GrowingPopup::Grow() {
    EnableButtons(false);
    // A reused panel may still be at full size, so the scale is reset before the tween starts.
    popup->SetScale(kClosedScale);
    Animate(*this, *popup).ScaleTo(1, popupspeed).With(Ease::OutBack).OnComplete([this] { EnableButtons(true); });
}

void GrowingPopup::Dismiss() {
    Sounds().SoundClickButton(button::kClose);
    ReturnToPool(node);
}

void GrowingPopup::EnableButtons(bool enable) {
    for (const auto& button : btns) button->SetEnabled(enable);
}

}  // namespace pup
