/*
 * Draws one shop tab and opens its elements when pressed. Enabled tabs listen to
 * actionDisplayChooseTabShop, so one press makes the connected tabs compare their index with
 * ShopManager's currentTab, which moves the highlight.
 */
#include "menu/shop/decor_button.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/sounds.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"
#include "menu/shop/shop_manager.h"

namespace pup {

void DecorButton::Enabled() {
    DataParam::Get().actionDisplayChooseTabShop.Connect(*this, &DecorButton::DisplayChoose);
}

void DecorButton::Disabled() {
    DataParam::Get().actionDisplayChooseTabShop.Disconnect(*this);
}

void DecorButton::SetUp(std::optional<int> item) {
    // An empty cell only hides its container and keeps its old index.
    container->SetActive(item.has_value());
    if (!item) return;
    index = *item;
    const auto& row = DataController::ins->shopDecoreSauKhiSX.at(index);
    indexDecor = row.indexDecoreData;
    DisplayChoose();
    decorBtnIMG->sprite = FindSprite(row.decorTypeIcon);
    decorBtnIMG->SetNativeSize();
    notificationButtonShop->SetActive(indexDecor == decor::kSpirit && Save().buttonMenu.openSpiritType == 0);
}

void DecorButton::DisplayTypeDecor() {
    if (index == ShopManager::shop->currentTab) return;
    Sounds().SoundClickButton(button::kClose);
    ShopManager::shop->OpenElementShop(index);
    // Emitted after OpenElementShop, which sets currentTab; any earlier, the highlight would stay
    // on the previous tab.
    DataParam::Get().actionDisplayChooseTabShop.Emit();
    if (indexDecor != decor::kSpirit) return;
    notificationButtonShop->Hide();
    // Saved so that the badge does not come back when SetUp next runs.
    Save().buttonMenu.openSpiritType = 1;
}

void DecorButton::DisplayChoose() {
    chooseObj->SetActive(index == ShopManager::shop->currentTab);
}

}  // namespace pup
