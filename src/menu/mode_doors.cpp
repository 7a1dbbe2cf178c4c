/*
 * Decides from the player's level and a saved marker how each door looks and whether its
 * introduction is due. The marker goes from introduction to come, through new badge, to opened,
 * and the badge is redrawn after each change. The marts are separate scenes behind the loading
 * cover, while delivery is a panel over the menu.
 */
#include "menu/mode_doors.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/sounds.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "frame/delivery_controller.h"
#include "frame/loading_panel.h"
#include "frame/music_controller.h"
#include "frame/ordering_panel.h"
#include "frame/popup_property.h"
#include "frame/scene_names.h"
#include "menu/menu_controller.h"

namespace pup {
namespace {

using Markers = SaveData::ButtonMenuCheckIndex;

bool HasReached(int level) {
    // dayCount starts at 0, so the mart's level 3 is reached at a dayCount of 2.
    return Save().level.dayCount + 1 >= level;
}

void DisplayDoor(int level, Node& open, Node& locked, int marker, int badge) {
    open.SetActive(HasReached(level));
    locked.SetActive(!HasReached(level));
    // A locked door's badge is left untouched.
    if (HasReached(level)) Menu().CheckButtonChooseMenu(marker, badge);
}

// Asked for by a level-up of this launch, or still to come from a level reached before the game last ended: an
// introduction is pending until it is answered.
void Introduce(int level, bool& requested, int marker, const Template& popup) {
    // Returning before the request is read keeps it for the visit on which the level is reached.
    if (!HasReached(level)) return;
    // Read on its own line so that the request is cleared even when the marker alone would open
    // the popup. Left set, it would open the popup again after the introduction was answered.
    const bool asked = std::exchange(requested, false);
    if (asked || marker == Markers::kIntroductionToCome) PopupProperty::popup->SpawnPopup(popup);
}

void TakeBadgeOff(int& marker, int badge) {
    // Other states stay as they are, so entering by the door does not use up an introduction still
    // to come.
    if (marker != Markers::kNewBadge) return;
    marker = Markers::kOpened;
    Menu().CheckButtonChooseMenu(marker, badge);
}

void Enter(const char* sceneName, Button& pressed) {
    // Keeps a second press from asking for the scene again.
    pressed.SetEnabled(false);
    Sounds().SoundClickButton(button::kConfirm);
    Cover().OpenMe(sceneName);
}

}  // namespace

void ModeDoors::Display() {
    const Markers& markers = Save().buttonMenu;
    DisplayDoor(kMartLevel, *openDogmartBTN, *grayDogmartBTN, markers.openDogmart, MenuController::kMartBadge);
    DisplayDoor(kDeliveryLevel, *openDeliveryBTN, *grayDeliveryBTN, markers.openDelivery,
                MenuController::kDeliveryBadge);
}

void ModeDoors::IntroduceNewModes() {
    const Markers& markers = Save().buttonMenu;
    // Both popups open on one visit if both are due, the mart's first.
    Introduce(kMartLevel, DataParam::Get().openPopupDogmart, markers.openDogmart, dogmartPopup);
    Introduce(kDeliveryLevel, DataParam::Get().openPopupDelivery, markers.openDelivery, deliveryPopup);
}

void ModeDoors::OpenMinimart(Ref<Button> pressed) {
    // Tested before the badge is touched, so a press that is ignored during a scene change does
    // not cost the door its badge.
    if (IsCoverShown()) return;
    TakeBadgeOff(Save().buttonMenu.openDogmart, MenuController::kMartBadge);
    Enter(scene::kDogmart, *pressed);
}

void ModeDoors::OpenMinimartNoel(Ref<Button> pressed) {
    // The Christmas mart has no marker, hence no badge to take off.
    if (!IsCoverShown()) Enter(scene::kDogmartNoel, *pressed);
}

void ModeDoors::OpenDelivery() {
    if (IsCoverShown()) return;
    TakeBadgeOff(Save().buttonMenu.openDelivery, MenuController::kDeliveryBadge);
    Sounds().SoundClickButton(button::kConfirm);
    DeliveryController::instance->storeDeliveryPanel->OpenMe();
}

}  // namespace pup
