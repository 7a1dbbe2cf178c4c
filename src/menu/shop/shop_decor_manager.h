// The grid of the elements of the decorations shop's open tab.
#pragma once

#include "data/data_controller.h"
#include "menu/shop/decor_element.h"
#include "menu/shop/shop_grid.h"

namespace pup {

using ManagerDecorElement = ShopRow<DecorElement>;

class ShopDecorManager : public ShopGrid<ManagerDecorElement> {
public:
    using ShopGrid::ShopGrid;

    void OpenElementDecorShop(int tab) { Open(DataController::ins->shopDecoreSauKhiSX.at(tab).decorTypes.size()); }
    void CloseElementDecorShop() { Close(); }
};

}  // namespace pup
