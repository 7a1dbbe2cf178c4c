// Offers an option of the list for coins.
#pragma once

#include "engine/scene/node.h"

namespace pup {

class Image;
class MakingSetup;
class Text;

class BuyOverlay : public Component {
public:
    Ref<Image> item;
    Ref<Text> costTxt;

    void Open(MakingSetup& cell);
    // With too few coins it only closes. What is bought is applied at once.
    void BuyItem();
    void CancelBuy();

private:
    void Close();

    Ref<MakingSetup> btn;
    int numberBuy = 0;
    int itemMoney = 0;
};

}  // namespace pup
