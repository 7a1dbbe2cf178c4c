/*
 * Runs the box from its tap to its disappearance. OpenMe connects the handlers and enables the
 * collider, Pressed starts the animation, and the animation's own signals launch the dishes and
 * then hide the box.
 */
#include "delivery/box_delivery.h"

#include "delivery/delivery_ui.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "frame/loading_panel.h"
#include "frame/music_controller.h"

namespace pup {

void BoxDelivery::OpenMe() {
    node.Show();
    sa->event.Connect(*this, [this](const std::string& animation, const std::string&) {
        // The event comes during the animation, so the dishes leave while the box is still in
        // view.
        if (animation == nameOpenBox) DeliveryUI::instance->CallSpawnItemMenu();
    });
    sa->completed.Connect(*this, [this](const std::string& animation) {
        if (animation == nameOpenBox) node.Hide();
    });
    box->pressed.Connect(*this, &BoxDelivery::Pressed);
    box->SetEnabled(true);
}

void BoxDelivery::Pressed() {
    if (IsCoverShown() || DeliveryUI::instance->CanNotAction()) return;
    Sounds().PlaySoundOther(true, effect::kBoxOpens);
    sa->Play(nameOpenBox);
    // A second tap would launch the dishes again.
    box->SetEnabled(false);
}

}  // namespace pup
