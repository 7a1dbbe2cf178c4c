/*
 * Sets up one popup for three kinds of offer and passes the answer to ShopManager. Offer stores
 * the element's position and shows the parts for its form; each button then acts on that stored
 * position and closes the popup.
 */
#include "menu/shop/money_popup.h"

#include "data/data_controller.h"
#include "data/sounds.h"
#include "engine/render/sprites.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"
#include "menu/shop/profit_text.h"
#include "menu/shop/shop_manager.h"
#include "services/ads_controller.h"

namespace pup {

void MoneyPopup::Offer(int option, Form form) {
    // Stored first, because CanAfford reads it.
    indexOption = option;
    equipBtn->SetActive(form == Form::Equip);
    equipTxt->SetActive(form == Form::Equip);
    purchaseTxt->SetActive(form != Form::Equip);
    buyCoinBtn->SetActive(form == Form::Buy);
    tooDear->SetActive(!CanAfford());
    adsRewardBtn->SetActive(form == Form::Advert);

    const content::ElementDecorType& element = ShopManager::shop->Element(option);
    itemIcon->sprite = FindSprite(element.elementIconShop);
    itemIcon->SetNativeSize();
    itemMoneyTxt->text = std::to_string(element.elementMoney);
    spiritBonusTxt->text = ShopManager::shop->DecorType() == decor::kSpirit ? ProfitText("profit", element) : "";
}

bool MoneyPopup::CanAfford() const {
    return Save().level.playerMoney >= ShopManager::shop->Element(indexOption).elementMoney;
}

void MoneyPopup::BuyDecorButton() {
    Sounds().PlaySoundOther(true, effect::kPurchase);
    // BuyItem deducts the price without a check of its own, so this condition keeps the balance
    // from going below zero. Exactly the price is enough: 500 coins buy an item at 500.
    if (CanAfford()) ShopManager::shop->BuyItem(indexOption);
    ClosePopupBtn();
}

void MoneyPopup::ClaimRewardADs() {
    // The callback is bound to the shop and not to this popup, which closes right after the
    // request.
    AdsController::instanceAds->ShowReward("RewarDecor", "",
                                           Call(*ShopManager::shop, &ShopManager::UnlockByVideo, indexOption));
    ClosePopupBtn();
}

void MoneyPopup::EquipPurchasedDecor() {
    ShopManager::shop->DisplayDecorSaved(indexOption);
    ClosePopupBtn();
}

}  // namespace pup
