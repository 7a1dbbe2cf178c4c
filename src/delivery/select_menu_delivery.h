// The list of dishes in a store's unfolded row.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/list_view.h"

namespace pup {

class SlotMenuDelivery;
class SlotStoreDelivery;

class SelectMenuDelivery : public Component, public ListDelegate {
public:
    Ref<ListView> scroller;
    Template cellViewPrefab;      // its top node has a ManagerSlotMenuDelivery
    int numberOfCellsPerRow = 1;  // dishes to a cell
    float sizeSlots = 0;
    Ref<SlotStoreDelivery> mySlotStoreDelivery;

    void OpenMe();
    void CloseMe() { node.Hide(); }
    // Hides the list and leaves the row its height.
    void BtnCloseMe();

    int GetNumberOfCells() const override;
    float GetCellViewSize(int) const override { return sizeSlots; }
    Node& GetCellView(ListView& list, int index) override;

private:
    void LoadData();
};

// One cell of that list: a few dishes side by side.
class ManagerSlotMenuDelivery : public Component {
public:
    std::vector<Ref<SlotMenuDelivery>> slotMenuDeliveryView;

    // Slots beyond the store's last dish on offer are left empty.
    void SetData(int firstDish, SlotStoreDelivery& row);
};

}  // namespace pup
