/*
 * Shows one store and folds or unfolds its list of dishes. OpenMe fills the row folded and starts
 * the repeating test of opening hours; BtnSelect then changes the row's height and has the panel
 * lay out all rows again. The row and the panel share the hint, which moves from Pending to the
 * arrow here and on to a dish once the list is filled.
 */
#include "delivery/slot_store_delivery.h"

#include "data/data_controller.h"
#include "data/device.h"
#include "delivery/names.h"
#include "delivery/opening_hours.h"
#include "delivery/select_menu_delivery.h"
#include "delivery/store_delivery_panel.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "frame/delivery_controller.h"
#include "frame/music_controller.h"
#include "frame/text_need_translate.h"

namespace pup {

using Hint = StoreDeliveryPanel::Hint;

const content::StoreDelivery& SlotStoreDelivery::Store() const {
    return DataController::ins->dataDelivery.storeDelivery.at(indexSlotStoreDelivery);
}

// The list's visibility is the only record of being unfolded, so hiding the list by any route also
// folds the row.
bool SlotStoreDelivery::GetIsExpand() const {
    return selectMenuDelivery->node.IsActive();
}

void SlotStoreDelivery::OpenMe() {
    icon->sprite = FindSprite(Store().icon);
    nameText->SetTerm(delivery::TermOf(Store().nameStore));
    const std::string days = delivery::OpenDaysTerm(indexSlotStoreDelivery);
    if (!days.empty()) desOpendayText->localize->SetTerm(days);
    CheckTimeUnlock();
    CallInvoke(true);
    selectMenuDelivery->CloseMe();
    if (panel->activeHandHint == Hint::Pending && indexSlotStoreDelivery == 0) {
        panel->ActiveHandHint(*arrow);
        panel->activeHandHint = Hint::OnArrow;
    }
}

void SlotStoreDelivery::CallInvoke(bool run) {
    // Opening twice keeps the call that is already running.
    if (!run) {
        CancelCall(kClockTestCall);
    } else if (!IsCallPending(kClockTestCall)) {
        CallEvery(kClockTestCall, kClockTestDelay, kClockTestPeriod, [this] { CheckTimeUnlock(); });
    }
}

void SlotStoreDelivery::BtnSelect() {
    if (panel->canNotAction) return;
    Sounds().SoundClickButton(button::kClose);
    if (unlockObj->IsActive()) {
        DeliveryController::instance->ShowPopUpMess(kNotAvailable);
        return;
    }
    panel->handHint->Hide();
    // OnArrow is kept, because the first dish takes the hand over from that state when the list
    // opens.
    if (panel->activeHandHint == Hint::OnDish) panel->activeHandHint = Hint::Off;
    // The layout rests while heights change; SetSizeForGrid switches it on again and arranges
    // once.
    panel->EnableVerticle(false);
    if (GetIsExpand()) {
        CloseSelectMenuDelivery();
    } else {
        // This collapses every row, this one included, so the full height must be set afterwards.
        panel->CloseOtherSlotStoreDelivery();
        node.size.y = maxHeight;
        selectMenuDelivery->OpenMe();
    }
    panel->SetSizeForGrid(indexSlotStoreDelivery);
}

void SlotStoreDelivery::CloseSelectMenuDelivery() {
    node.size.y = minHeight;
    selectMenuDelivery->CloseMe();
}

void SlotStoreDelivery::CheckTimeUnlock() {
    unlockObj->SetActive(!IsStoreOpen(Store(), Now()));
}

}  // namespace pup
