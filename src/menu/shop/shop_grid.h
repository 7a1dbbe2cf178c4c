// Feeds a recycling list with rows of cells. The shop has two such grids: its tabs, and the open tab's elements.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <vector>

#include "engine/ui/list_view.h"

namespace pup {

template <class Cell>
class ShopRow : public Component {
public:
    std::vector<Ref<Cell>> cells;

    // Gives the cells the items from `first` on, and none to those past the last item.
    void Fill(int first, int itemCount) {
        int item = first;
        for (const auto& cell : cells) {
            cell->SetUp(item < itemCount ? std::optional(item) : std::nullopt);
            ++item;
        }
        node.name = fmt::format("Cell {} to {}", first, item - 1);
    }
};

template <class Row>
class ShopGrid : public Component, public ListDelegate {
public:
    explicit ShopGrid(ListView& list) : list(list) { list.SetDelegate(*this); }

    Template row;  // its top node has a Row of `numberOfCellsPerRow` cells
    int numberOfCellsPerRow = 1;
    float sizeSlots = 0;  // a row's height

    int GetNumberOfCells() const override { return (itemCount + numberOfCellsPerRow - 1) / numberOfCellsPerRow; }
    float GetCellViewSize(int /*index*/) const override { return sizeSlots; }
    Node& GetCellView(ListView& view, int index) override {
        Node& cells = view.TakeCell(row);
        cells.Get<Row>()->Fill(index * numberOfCellsPerRow, itemCount);
        return cells;
    }

protected:
    // Shows the grid anew, with that many items.
    void Open(size_t items) {
        itemCount = static_cast<int>(items);
        list.node.Show();
        list.Reload();
    }
    void Close() { list.node.Hide(); }

private:
    ListView& list;
    int itemCount = 0;
};

}  // namespace pup
