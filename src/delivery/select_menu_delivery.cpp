/*
 * Lists a store's dishes in a scrolling grid. The list asks for the number of rows and then for
 * each row's view, which deals consecutive dish numbers to its slots. The store's slot must be set
 * before OpenMe, because loading reads it.
 */
#include "delivery/select_menu_delivery.h"

#include <fmt/core.h>

#include "delivery/slot_menu_delivery.h"
#include "delivery/slot_store_delivery.h"
#include "frame/music_controller.h"

namespace pup {

void SelectMenuDelivery::OpenMe() {
    LoadData();
    node.Show();
}

void SelectMenuDelivery::BtnCloseMe() {
    Sounds().SoundClickButton(button::kClose);
    CloseMe();
}

int SelectMenuDelivery::GetNumberOfCells() const {
    // Rounds up, so 7 dishes at 3 a row make 3 rows.
    return (mySlotStoreDelivery->Store().maxLoad + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

Node& SelectMenuDelivery::GetCellView(ListView& list, int index) {
    auto& cell = list.TakeCell<ManagerSlotMenuDelivery>(cellViewPrefab);
    const int first = index * numberOfCellsPerRow;
    cell.node.name = fmt::format("Cell {} to {}", first, first + numberOfCellsPerRow - 1);
    cell.SetData(first, *mySlotStoreDelivery);
    return cell.node;
}

void SelectMenuDelivery::LoadData() {
    scroller->SetDelegate(*this);
    scroller->Reload();
}

void ManagerSlotMenuDelivery::SetData(int firstDish, SlotStoreDelivery& row) {
    int dish = firstDish;
    for (const auto& slot : slotMenuDeliveryView) {
        // Slots past the last dish get no number: with 7 dishes, the third row holds dish 6 and
        // two empty slots.
        slot->SetData(dish < row.Store().maxLoad ? std::optional(dish) : std::nullopt, row);
        ++dish;
    }
}

}  // namespace pup
