// Asks before an element of the shop's open tab is bought, unlocked by a video or equipped.
#pragma once

#include "frame/popup_manager.h"

namespace pup {

class Image;
class Text;

class MoneyPopup : public PopupManager {
public:
    enum class Form { Equip, Buy, Advert };

    Ref<Image> itemIcon;
    Ref<Text> itemMoneyTxt;
    Ref<Text> spiritBonusTxt;
    Ref<Node> buyCoinBtn;
    Ref<Node> tooDear;  // greys that button
    Ref<Node> adsRewardBtn;
    Ref<Node> equipBtn;
    Ref<Node> purchaseTxt;
    Ref<Node> equipTxt;

    void Offer(int option, Form form);

    void BuyDecorButton();
    void ClaimRewardADs();
    void EquipPurchasedDecor();

private:
    bool CanAfford() const;

    int indexOption = 0;
};

}  // namespace pup
