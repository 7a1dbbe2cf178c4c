/*
 * Draws one grid cell for an element of the open tab and offers it when pressed. SetUp stores the
 * position and picks the preview, and DisplayLook shows the ownership state or the way to get the
 * element. A press spawns a MoneyPopup; once the shop equips something,
 * actionDisplayChooseElementShop makes the connected cells run DisplayLook again, so the old
 * element loses its frame.
 */
#include "menu/shop/decor_element.h"

#include <fmt/core.h>

#include "data/data_param.h"
#include "data/sounds.h"
#include "engine/anim/skeleton.h"
#include "engine/render/sprites.h"
#include "engine/scene/pool.h"
#include "engine/text/localize.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"
#include "frame/popup_property.h"
#include "menu/shop/money_popup.h"
#include "menu/shop/shop_manager.h"

namespace pup {

void DecorElement::Enabled() {
    DataParam::Get().actionDisplayChooseElementShop.Connect(*this, &DecorElement::DisplayLook);
}

void DecorElement::Disabled() {
    DataParam::Get().actionDisplayChooseElementShop.Disconnect(*this);
}

void DecorElement::SetUp(std::optional<int> item) {
    indexOption = item;
    container->SetActive(item.has_value());
    if (!item) return;
    ShopManager& shop = *ShopManager::shop;
    const content::ElementDecorType& element = shop.Element(*item);
    // Done before DisplayLook reads the ownership, so a special spirit shows its state and not a
    // price or an advert.
    if (shop.DecorType() == decor::kSpirit && element.isSpecialSpirit) shop.MarkOwned(*item);
    DisplayPreview(element, shop.DecorType());
    DisplayLook();
}

void DecorElement::DisplayPreview(const content::ElementDecorType& element, int decorType) {
    const bool isSpirit = decorType == decor::kSpirit;
    // Clothes marked isNoel are shown on the skeleton, other clothes by their icon. The three
    // flags below leave one preview active.
    const bool isCostume = decorType == decor::kClothes && element.isNoel;
    spiritSG->node.SetActive(isSpirit);
    clothesSG->node.SetActive(isCostume);
    decorIconIMG->node.SetActive(!isSpirit && !isCostume);
    if (isSpirit) {
        spiritSG->SetSkin(element.nameDefaultSkin);
        spiritSG->Loop(element.nameIdleAnim);
    } else if (isCostume) {
        clothesSG->SetSkin(element.nameDefaultSkin);
    } else {
        decorIconIMG->sprite = FindSprite(element.elementIconShop);
        decorIconIMG->SetNativeSize();
    }
}

void DecorElement::DisplayLook() {
    // The signal reaches empty cells too, and they have no element to look up.
    if (!indexOption) return;
    const ShopManager& shop = *ShopManager::shop;
    const content::ElementDecorType& element = shop.Element(*indexOption);
    const bool equipped = shop.IsEquipped(*indexOption);
    // An equipped element counts as had even if the save does not mark it owned, so no price shows
    // beside its frame.
    const bool had = equipped || shop.IsOwned(*indexOption);
    statePanel->SetActive(had);
    decorStateTXT->SetTerm(equipped ? "eq" : "own");
    moneyPanel->SetActive(!had && element.elementShopType == State::money);
    decorMoneyTXT->text = std::to_string(element.elementMoney);
    adsPanel->SetActive(!had && element.elementShopType == State::ads);
    chooseObj->SetActive(equipped);
}

void DecorElement::ButtonChooseShopElement() {
    if (!indexOption) return;  // An empty cell hides its button.
    const int option = *indexOption;
    const ShopManager& shop = *ShopManager::shop;
    const content::ElementDecorType& element = shop.Element(option);
    // Tab 2 and decor 5 give the suffix _2_5.
    Sounds().SoundClickButton(button::kClose, fmt::format("_{}_{}", shop.currentTab, element.indexDecor));

    // Captures by reference, which holds because it is called only inside this method.
    const auto offer = [&](MoneyPopup::Form form) {
        Spawn<MoneyPopup>(moneyPopup, *PopupProperty::popup->canvas).Offer(option, form);
    };
    if (shop.IsOwned(option)) {
        if (!shop.IsEquipped(option)) offer(MoneyPopup::Form::Equip);
    } else if (element.elementShopType == State::money) {
        offer(MoneyPopup::Form::Buy);
    } else if (element.elementShopType == State::ads) {
        offer(MoneyPopup::Form::Advert);
    }
}

}  // namespace pup
