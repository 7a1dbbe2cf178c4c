/*
 * Settles each introduction through a saved marker, which Answer moves on only once. Every button
 * goes through that step, so accepting or closing a popup ends its pending state, and later
 * presses change nothing.
 */
#include "menu/introductions.h"

#include "data/data_controller.h"
#include "menu/menu_controller.h"
#include "menu/mode_doors.h"

namespace pup {
namespace {

using Markers = SaveData::ButtonMenuCheckIndex;

// Puts the badge on the door, unless the introduction had been answered before. Tells which it was.
bool Answer(int& marker, int badge) {
    if (marker != Markers::kIntroductionToCome) return false;
    marker = Markers::kNewBadge;
    Menu().CheckButtonChooseMenu(marker, badge);
    return true;
}

bool AnswerMart() {
    return Answer(Save().buttonMenu.openDogmart, MenuController::kMartBadge);
}

bool AnswerDelivery() {
    return Answer(Save().buttonMenu.openDelivery, MenuController::kDeliveryBadge);
}

}  // namespace

void DogmartAdvertisePopup::GoinToDogmart(Ref<Button> pressed) {
    // A second press finds the marker already moved and does not open the door again.
    if (AnswerMart()) Menu().doors->OpenMinimart(pressed);
}

void DogmartAdvertisePopup::ClosePopupBtn() {
    PopupManager::ClosePopupBtn();
    AnswerMart();
}

void DeliveryAdsPopup::GoinToDelivery() {
    if (!AnswerDelivery()) return;
    // The answer has just put a badge on the door, and opening takes it off. Closing afterwards
    // answers again without effect, as the marker has left kIntroductionToCome.
    Menu().doors->OpenDelivery();
    ClosePopupBtn();
}

void DeliveryAdsPopup::ClosePopupBtn() {
    PopupManager::ClosePopupBtn();
    AnswerDelivery();
}

}  // namespace pup
