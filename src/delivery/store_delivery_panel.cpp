/*
 * Runs the ordering panel from opening to the courier's ride. Opening resets the hint and the
 * video counts, then opens the rows and fits the scroll view to them. The cart is read from
 * DeliveryController wherever it is needed, and DisplayBouderTotal brings the order button and the
 * totals in line with it. BtnTrans takes the money, swaps the table for the ride, reports the
 * order and puts the rows to rest.
 */
#include "delivery/store_delivery_panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "data/data_controller.h"
#include "delivery/slot_store_delivery.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "frame/delivery_controller.h"
#include "frame/loading_panel.h"
#include "frame/music_controller.h"
#include "frame/scene_names.h"
#include "services/my_analytics.h"

namespace pup {

bool StoreDeliveryPanel::IsCartFull() {
    return std::ssize(DeliveryController::instance->menuDeliverySave) >= kCartSize;
}

void StoreDeliveryPanel::OpenMe() {
    // Reading the saved flag also clears it, so the hint is offered once. It must be set before
    // the rows open, because the first store's row looks for Pending.
    activeHandHint = std::exchange(Save().boolValue.activHintDelivery, false) ? Hint::Pending : Hint::Off;
    handHint->Hide();
    Table->Show();
    transPanel->Hide();
    UIProperties::OpenMe();
    DeliveryController::instance->ResetCountVideoDelivery();
    for (const auto& row : slotStoreDelivery) row->OpenMe();
    DisplayBouderTotal();
    // Comes after the rows have opened, since it adds up their heights.
    SetSizeForGrid(0);
    MyAnalytics::STARTDELIVERY_DELIVERY();
}

void StoreDeliveryPanel::CloseMe() {
    UIProperties::CloseMe();
    RestRows();
}

void StoreDeliveryPanel::DisplayBouderTotal() {
    constexpr Color kIdleLabel{0.5f, 0.5f, 0.5f, 1};
    const DeliveryCart& cart = *DeliveryController::instance;
    const bool ready = IsCartFull();
    btnTrans->sprite = btnTranSps[ready ? 0 : 1];
    orderText->color = ready ? Color{} : kIdleLabel;
    orderText->outlined = ready;  // grey letters drown in an edge of ink
    bouderBot->SetEnabled(ready);
    btnTransAnim->Play(ready ? kReadyState : kIdleState);
    currentTotalCoinText->text = std::to_string(cart.GetTotalPriceMenu());
    totalInMenuText->text = fmt::format("{}/{}", cart.menuDeliverySave.size(), kCartSize);
}

void StoreDeliveryPanel::BtnTrans() {
    const int total = DeliveryController::instance->GetTotalPriceMenu();
    const bool ordered = transPanel->IsActive();
    // The visible ride marks an order as sent, so a second press can't charge again. The money is
    // compared anew, and a balance equal to the total is enough.
    if (!IsCartFull() || ordered || Save().level.playerMoney < total) return;
    Save().level.playerMoney -= total;
    Table->Hide();
    transPanel->Show();
    Sounds().PlaySoundNonButton(button::kOrderSent);
    Start(RideToTheDog());
    ReportOrder();
    RestRows();
    Sounds().SoundClickButton(button::kConfirm);
}

void StoreDeliveryPanel::ActiveHandHint(Node& target) {
    handHint->SetParent(target);
    handHint->position = {0, 0};
    handHint->SetScale(1);
    handHint->Show();
}

void StoreDeliveryPanel::EnableVerticle(bool enable) {
    ver->SetEnabled(enable);
}

void StoreDeliveryPanel::CloseOtherSlotStoreDelivery() {
    for (const auto& row : slotStoreDelivery) row->CloseSelectMenuDelivery();
}

// Ends every change of row heights: the content gets the new sum, then the layout is enabled and
// arranged before the scroll position is set.
void StoreDeliveryPanel::SetSizeForGrid(int row) {
    float height = 0;
    for (const auto& each : slotStoreDelivery) height += each->GetHeightY();
    sr->SetContentLength(height);
    EnableVerticle(true);
    ver->Arrange();
    CheckScaleForScroll(row, height);
}

void StoreDeliveryPanel::CheckScaleForScroll(int row, float gridHeight) {
    // As shares of the whole way: a tenth for each row there is, less a little, brings a row's top into view.
    constexpr float kSharePerRow = 0.1f;
    constexpr float kShareHeldBack = 0.03f;
    const bool haveExpand =
        std::ranges::any_of(slotStoreDelivery, [](const auto& each) { return each->GetIsExpand(); });
    // With a row unfolded the view keeps a fixed height and the rows scroll inside it; with all
    // folded it is as tall as its content.
    sr->node.size.y = haveExpand ? kMaxSizeForScroll : gridHeight;
    // With 5 rows the step is 0.1 * 5 - 0.03 = 0.47, so row 0 scrolls to 0, row 1 to 0.47 and row
    // 2 to 0.94.
    sr->ScrollToFraction((kSharePerRow * slotStoreDelivery.size() - kShareHeldBack) * row);
}

// Besides folding the rows, stops their clock tests, which run again only after the next OpenMe.
void StoreDeliveryPanel::RestRows() {
    CloseOtherSlotStoreDelivery();
    for (const auto& row : slotStoreDelivery) row->CallInvoke(false);
}

// A coroutine: BtnTrans goes on while the ride plays, and the delivery scene is asked for only
// when the animation has completed.
Routine StoreDeliveryPanel::RideToTheDog() {
    waitSg->Play("animation");
    co_await waitSg->Completion();
    Cover().OpenMe(scene::kDelivery);
}

void StoreDeliveryPanel::ReportOrder() {
    std::set<int> reportedStores;
    for (const auto& entry : DeliveryController::instance->menuDeliverySave) {
        const auto& store = DataController::ins->dataDelivery.storeDelivery[entry.indexStore];
        // The insertion succeeds once per store: dishes from stores 2, 2 and 5 report two stores
        // but three dishes.
        if (reportedStores.insert(entry.indexStore).second) {
            MyAnalytics::FOODSTORE_DELIVERY(std::to_string(entry.indexStore));
        }
        MyAnalytics::FOODELIVER_DELIVERY(store.nameStore, std::to_string(entry.indexInMenu));
    }
    MyAnalytics::STEPDELIVERY_DELIVERY("1");
    MyAnalytics::CLICK_ORDERDELIVERY_DELIVERY();
}

}  // namespace pup
