// The grid of the decorations shop's tabs.
#pragma once

#include "data/data_controller.h"
#include "menu/shop/decor_button.h"
#include "menu/shop/shop_grid.h"

namespace pup {

using ManagerDecorButton = ShopRow<DecorButton>;

class ShopButtonManager : public ShopGrid<ManagerDecorButton> {
public:
    using ShopGrid::ShopGrid;

    void OpenListTypeDecor() { Open(DataController::ins->shopDecoreSauKhiSX.size()); }
    void CloseListTypeDecor() { Close(); }
};

}  // namespace pup
