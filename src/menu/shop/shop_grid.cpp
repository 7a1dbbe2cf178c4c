/*
 * Splits a number of items into list rows. Open stores the count before the reload asks for rows,
 * and cells past the last item get nullopt.
 */
#include "menu/shop/shop_grid.h"

#include <fmt/core.h>

namespace pup {

ShopGrid::ShopGrid(ListView& list) : list(list) {
    list.SetDelegate(*this);
}

void ShopGrid::Open(size_t items) {
    itemCount = static_cast<int>(items);
    list.node.Show();
    list.Reload();
}

int ShopGrid::GetNumberOfCells() const {
    // Rounds up: 7 items at 3 a row give 9 / 3 = 3 rows.
    return (itemCount + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

Node& ShopGrid::GetCellView(ListView& view, int index) {
    Node& cells = view.TakeCell(row);
    int item = index * numberOfCellsPerRow;
    cells.name = fmt::format("Cell {} to {}", item, item + numberOfCellsPerRow - 1);
    for (ShopCell* cell : cells.GetAllBelow<ShopCell>()) {
        cell->SetUp(item < itemCount ? std::optional(item) : std::nullopt);
        ++item;
    }
    return cells;
}

}  // namespace pup
