/*
 * Fills a cell with a dish of the row's store and turns presses on its buttons into changes of the
 * cart. SetData has to run first, since the index and the row it stores are what the other methods
 * work from, and a slot without an index ignores them. The cart itself lives in
 * DeliveryController; while enabled, the slot redraws its buttons from there whenever
 * DisplayAfterAddOrSubMenuItem is raised. A repeating call tests the clock, so a dish can unlock
 * while it is on screen.
 */
#include "delivery/slot_menu_delivery.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/device.h"
#include "delivery/names.h"
#include "delivery/opening_hours.h"
#include "delivery/slot_store_delivery.h"
#include "delivery/store_delivery_panel.h"
#include "engine/anim/skeleton.h"
#include "engine/text/localize.h"
#include "engine/text/text.h"
#include "frame/delivery_controller.h"
#include "frame/music_controller.h"
#include "services/ads_controller.h"
#include "services/my_analytics.h"

namespace pup {

using Hint = StoreDeliveryPanel::Hint;

// The index is stored even when it is none, which is how a reused slot forgets its former dish;
// the old row stays but goes unused.
void SlotMenuDelivery::SetData(std::optional<int> index, SlotStoreDelivery& itsRow) {
    indexSlotMenuDelivery = index;
    container->SetActive(index.has_value());
    if (!index) return;
    row = itsRow;
    const content::MenuDelivery& dish = Dish(*index);
    node.name = dish.nameMenu;
    nameText->SetTerm(delivery::TermOf(dish.nameMenu));
    icon->node.scale = dish.scaleIcon;
    icon->SetSkin(dish.nameMenu + "/1");
    priceText->text = std::to_string(dish.price);
    bounderCoin->SetActive(dish.typeBuy == TypeBuy::Coin);
    CheckTimeUnlock();
    DisplayBtnAdd();

    // Only the first dish takes the hand, and only once the hand has been on the arrow. OnDish is
    // accepted too, so that filling the slot again brings the hand back.
    Hint& hint = row->panel->activeHandHint;
    if (index == 0 && (hint == Hint::OnArrow || hint == Hint::OnDish)) {
        row->panel->ActiveHandHint(*btnAddFirstTime);
        hint = Hint::OnDish;
    }
}

void SlotMenuDelivery::BtnAdd(bool add) {
    if (!indexSlotMenuDelivery) return;
    const int index = *indexSlotMenuDelivery;
    StoreDeliveryPanel& panel = *row->panel;
    if (panel.canNotAction) return;
    Sounds().SoundClickButton(button::kClose);
    DeliveryController& root = *DeliveryController::instance;
    // A locked dish answers before the hint is touched, so the hand stays until a press on a dish
    // that is on offer.
    if (unlockObj->IsActive()) {
        root.ShowPopUpMess(kNotAvailable);
        return;
    }
    panel.handHint->Hide();
    panel.activeHandHint = Hint::Off;
    if (!add) {
        ChangeCart(false, index);
        MyAnalytics::CLICK_REMOVEDELIVERY_DELIVERY();
        return;
    }
    if (StoreDeliveryPanel::IsCartFull()) {
        root.ShowPopUpMess(kFullCart);
        return;
    }
    const content::MenuDelivery& dish = Dish(index);
    // Nothing is paid here, so the cart's total counts as spent already: with 100 coins and a
    // total of 80, a dish at 25 is refused because 20 < 25, while one at 20 passes.
    if (dish.typeBuy == TypeBuy::Coin && Save().level.playerMoney - root.GetTotalPriceMenu() < dish.price) {
        MyAnalytics::CLICK_ADDFOODDELIVERY_NAMEFOOD_BUTNOTEC_DELIVERY(dish.nameMenu);
        return;
    }
    // Whether a video is due was settled by DisplayBtnAdd, and the icon's visibility carries the
    // answer. The copy then enters the cart in the callback and not here.
    if (iconVideoBtnAdd->IsActive()) {
        AdsController::instanceAds->ShowReward(fmt::format("{}_{}", row->Store().nameStore, index), "",
                                               Call(*this, &SlotMenuDelivery::CallAddMenuDeliverySave));
    } else {
        ChangeCart(true, index);
    }
    MyAnalytics::CLICK_ADDFOODDELIVERY_NAMEFOOD_DELIVERY(dish.nameMenu);
}

void SlotMenuDelivery::CallAddMenuDeliverySave() {
    if (!indexSlotMenuDelivery) return;
    const int index = *indexSlotMenuDelivery;
    // Counted before the cart changes, so a redraw set off by that change already sees the video
    // as watched.
    if (Dish(index).typeBuy == TypeBuy::Video) ++VideosWatched(index);
    if (StoreDeliveryPanel::IsCartFull()) {
        // The cart may have filled since the press. The count then stays one ahead of the copies,
        // so the next copy of this dish needs no video, and the buttons are redrawn here because
        // no cart change does it.
        DisplayBtnAdd();
    } else {
        ChangeCart(true, index);
    }
}

void SlotMenuDelivery::Enabled() {
    DataParam::Get().DisplayAfterAddOrSubMenuItem.Connect(*this, &SlotMenuDelivery::DisplayBtnAdd);
    CallEvery(kClockTestCall, kClockTestDelay, kClockTestPeriod, [this] { CheckTimeUnlock(); });
}

void SlotMenuDelivery::Disabled() {
    DataParam::Get().DisplayAfterAddOrSubMenuItem.Disconnect(*this);
    CancelCall(kClockTestCall);
    // An empty slot stops here as well, since no index differs from 0. The hint stays OnDish
    // although the hand is hidden, which lets SetData show it again.
    if (indexSlotMenuDelivery != 0 || !row || !row->panel) return;
    if (row->panel->activeHandHint == Hint::OnDish && row->panel->handHint) row->panel->handHint->Hide();
}

const content::MenuDelivery& SlotMenuDelivery::Dish(int index) const {
    return row->Store().menuDelivery.at(index);
}

// Returns a reference into the controller's counts, so an increment outlives this slot.
int& SlotMenuDelivery::VideosWatched(int index) const {
    auto& ofStore = DeliveryController::instance->countVideoDeliverySave.at(row->indexSlotStoreDelivery);
    return ofStore.countVideo.at(index);
}

void SlotMenuDelivery::ChangeCart(bool add, int index) const {
    DeliveryController::instance->AddMenuDeliverySave(add, index, row->indexSlotStoreDelivery);
}

void SlotMenuDelivery::CheckTimeUnlock() {
    if (indexSlotMenuDelivery) unlockObj->SetActive(!IsDishSold(Dish(*indexSlotMenuDelivery), Now()));
}

void SlotMenuDelivery::DisplayBtnAdd() {
    if (!indexSlotMenuDelivery) return;
    const int index = *indexSlotMenuDelivery;
    const int countAdd = DeliveryController::instance->GetNumberMenuItem(index, row->indexSlotStoreDelivery);
    const bool inCart = countAdd > 0;
    // A full cart that holds this dish leaves just the button that takes a copy out. If the dish
    // isn't in it, the first-time button stays and BtnAdd answers with the full-cart message.
    const bool onlyRemovable = inCart && StoreDeliveryPanel::IsCartFull();
    // Each video covers one copy: after 2 videos with 1 copy in the cart the next is free, and at
    // 2 and 2 another video is due.
    const bool needsVideo =
        Dish(index).typeBuy == TypeBuy::Video && (VideosWatched(index) == 0 || VideosWatched(index) == countAdd);
    btnAddFirstTime->SetActive(!inCart);
    btnAdd->SetActive(inCart && !onlyRemovable);
    btnSub->SetActive(inCart);
    iconVideoBtnAdd->SetActive(needsVideo && !onlyRemovable);
    countAddText->node.SetActive(inCart);
    countAddText->text = std::to_string(countAdd);
}

}  // namespace pup
