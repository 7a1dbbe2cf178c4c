/*
 * Opens and closes a shared panel around its animation. Load must come first, as it gathers the
 * buttons and links the relay back to the panel. OpenMe disables the buttons and plays the open
 * state, whose event enables them. BtnClose plays the close state, whose event hides the panel
 * through CloseMe.
 */
#include "frame/ui_properties.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "frame/music_controller.h"
#include "frame/scene_controller.h"
#include "frame/scene_names.h"

namespace pup {

void UIProperties::ActiveAllBtn(bool active) {
    canNotAction = !active;
    for (const auto& button : lstBtn) button->SetEnabled(active);
}

void UIProperties::OpenMe() {
    ActiveAllBtn(false);
    // In other scenes the panel keeps the parent it has.
    if (InScene(scene::kDelivery) || InScene(scene::kMenu)) node.SetParent(SceneController::active->UiRoot());
    SetRect();
    node.Show();
    node.MakeLastChild();
    if (animOfPopUp) animOfPopUp->Play(nameForAnimPopUpOpen);
}

void UIProperties::Load() {
    const std::vector<Button*> buttons = node.GetAllBelow<Button>();
    lstBtn.assign(buttons.begin(), buttons.end());
    eventForEndAnim = node.GetBelow<EventForEndAnim>();
    if (eventForEndAnim) eventForEndAnim->myUIProperties = this;
    animOfPopUp = node.GetBelow<Animator>();
}

void UIProperties::SetRect() {
    // Assigning through the base resets the placement and leaves the rest of the node alone.
    static_cast<Placement&>(node) = {};
    node.Stretch();
}

void UIProperties::BeforeClose() {
    if (animOfPopUp) animOfPopUp->Play(nameForAnimPopUpClose);
    ActiveAllBtn(false);
}

void UIProperties::BtnClose() {
    Sounds().SoundClickButton(button::kClose);
    BeforeClose();
}

void EventForEndAnim::EventEnableBtn() {
    if (myUIProperties) myUIProperties->ActiveAllBtn(true);
}

void EventForEndAnim::EventClosePopUp() {
    if (myUIProperties) myUIProperties->CloseMe();
}

}  // namespace pup
