// One tab of the decorations shop.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace pup {

class Image;

class DecorButton : public Component {
public:
    Ref<Node> container;
    Ref<Image> decorBtnIMG;
    Ref<Node> chooseObj;               // the open tab's highlight
    Ref<Node> notificationButtonShop;  // the spirits' badge, until their tab is first opened
    int index = 0;                     // the tab's position
    int indexDecor = 0;                // its decor type

    // With no item it shows nothing.
    void SetUp(std::optional<int> item);
    void DisplayTypeDecor();

private:
    void Enabled() override;
    void Disabled() override;
    void DisplayChoose();
};

}  // namespace pup
