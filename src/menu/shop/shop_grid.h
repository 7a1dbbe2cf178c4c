// Feeds a recycling list with rows of cells. The shop has two: its tabs, and the open tab's elements.
#pragma once

#include <optional>

#include "engine/ui/list_view.h"

namespace pup {

// A place in a row.
class ShopCell : public Component {
public:
    // With no item, past the end of the last row, it shows nothing.
    virtual void SetUp(std::optional<int> item) = 0;
};

class ShopGrid : public Component, public ListDelegate {
public:
    explicit ShopGrid(ListView& list);

    Template row;  // holds `numberOfCellsPerRow` of ShopCell
    int numberOfCellsPerRow = 1;
    float sizeSlots = 0;  // a row's height

    // Shows the grid anew, with that many items.
    void Open(size_t items);
    void Close() { list.node.Hide(); }

    int GetNumberOfCells() const override;
    float GetCellViewSize(int /*index*/) const override { return sizeSlots; }
    Node& GetCellView(ListView& view, int index) override;

private:
    ListView& list;
    int itemCount = 0;
};

}  // namespace pup
