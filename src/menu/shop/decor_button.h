// One tab of the decorations shop.
#pragma once

#include "menu/shop/shop_grid.h"

namespace pup {

class Image;

class DecorButton : public ShopCell {
public:
    Ref<Node> container;
    Ref<Image> decorBtnIMG;
    Ref<Node> chooseObj;               // the open tab's highlight
    Ref<Node> notificationButtonShop;  // the spirits' badge, until their tab is first opened
    int index = 0;                     // the tab's position
    int indexDecor = 0;                // its decor type

    void SetUp(std::optional<int> item) override;
    void DisplayTypeDecor();

private:
    void Enabled() override;
    void Disabled() override;
    void DisplayChoose();
};

}  // namespace pup
