/*
 * Runs the decorations shop: it keeps the open tab, reads and writes ownership and equipment in
 * the save, and updates the menu after a change. Positions passed to its methods count within
 * currentTab, so the same number means another element once the tab changes. Buying and unlocking
 * both mark the element owned, equip it through DisplayDecorSaved and then certify it if it is a
 * spirit.
 */
#include "menu/shop/shop_manager.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/sounds.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "frame/music_controller.h"
#include "frame/popup_property.h"
#include "menu/menu_controller.h"
#include "menu/room_decor.h"
#include "menu/shop/shop_button_manager.h"
#include "menu/shop/shop_decor_manager.h"
#include "platform/log.h"
#include "services/my_analytics.h"

namespace pup {
namespace {

constexpr int kOwned = SaveData::ELementDataDecorSave::kOwned;

const auto& Tabs() {
    return DataController::ins->shopDecoreSauKhiSX;
}

// Returns a reference, so it serves both IsOwned and MarkOwned. The save is indexed by the
// element's indexDecor, not by its place in the tab.
int& SavedState(int decorType, const content::ElementDecorType& element) {
    return Save().shopDataDecor.at(decorType).eLementDataDecorSaves.at(element.indexDecor).elementState;
}

}  // namespace

void ShopManager::Created() {
    // The first instance keeps the shared pointer; a later one destroys itself.
    if (shop) return node.Destroy();
    shop = this;
}

void ShopManager::Enabled() {
    shopAnim->Play(kOpenState);
    shopButtonManager->OpenListTypeDecor();
    OpenElementShop(currentTab);
    lightxmas->SetActive(DataParam::Get().remote.xmas);
}

int ShopManager::DecorType() const {
    return Tabs().at(currentTab).indexDecoreData;
}

const content::ElementDecorType& ShopManager::Element(int indexOption) const {
    return Tabs().at(currentTab).decorTypes.at(indexOption);
}

bool ShopManager::IsOwned(int indexOption) const {
    return SavedState(DecorType(), Element(indexOption)) == kOwned;
}

bool ShopManager::IsEquipped(int indexOption) const {
    return Save().shopDataDecor.at(DecorType()).elementSelect == Element(indexOption).indexDecor;
}

void ShopManager::MarkOwned(int indexOption) {
    SavedState(DecorType(), Element(indexOption)) = kOwned;
}

void ShopManager::OpenElementShop(int tab) {
    // Set before the grid opens, because its cells look up their elements through currentTab.
    currentTab = tab;
    shopDecorManager->OpenElementDecorShop(tab);
}

// The caller must have compared the price with the balance.
void ShopManager::BuyItem(int indexOption) {
    Save().level.playerMoney -= Element(indexOption).elementMoney;
    Menu().DisplayProfile();
    MarkOwned(indexOption);
    DisplayDecorSaved(indexOption);
    CertifySpirit();
    MyAnalytics::SUM_PURCHASED_DECOR(Element(indexOption).nameElement);
}

void ShopManager::UnlockByVideo(int indexOption) {
    MarkOwned(indexOption);
    MyAnalytics::SUM_PURCHASED_DECOR(Element(indexOption).nameElement);
    DisplayDecorSaved(indexOption);
    CertifySpirit();
}

void ShopManager::DisplayDecorSaved(int indexOption) {
    const content::ElementDecorType& element = Element(indexOption);
    // The selection is saved first, since the cells repainted by the signal below compare
    // themselves with it.
    Save().shopDataDecor.at(DecorType()).elementSelect = element.indexDecor;
    LogDiagnostic("equipped {}", element.nameElement);
    // RoomDecor::Show draws nothing for a spirit, so the menu spawns it instead.
    if (DecorType() == decor::kSpirit) {
        Menu().SpawnSpirit(element.indexDecor);
    } else {
        Menu().room->Show(DecorType());
    }
    DataParam::Get().actionDisplayChooseElementShop.Emit();
    MyAnalytics::SUM_EQUIPPED_DECOR(std::to_string(currentTab), std::to_string(element.indexDecor));
}

void ShopManager::CertifySpirit() {
    // The certificate describes the equipped spirit, so this has to follow DisplayDecorSaved.
    if (DecorType() == decor::kSpirit) PopupProperty::popup->SpawnCertificate();
}

void ShopManager::CloseShopDecor() {
    // A second press during the closing animation would start it again and repeat the sound. The
    // node returns to the pool in OnEventCloseShop, not here.
    if (shopAnim->CurrentState() == kCloseState) return;
    Sounds().SoundClickButton(button::kClose);
    shopAnim->Play(kCloseState);
    PopupProperty::popup->CloseShopDecorAnim();
}

void ShopManager::OnEventCloseShop() {
    ReturnToPool(node);
}

}  // namespace pup
