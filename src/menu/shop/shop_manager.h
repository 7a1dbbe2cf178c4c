// The decorations shop: a tab for each kind of decor and a grid of the open tab's elements, which it sells and equips.
// An `indexOption` is a place in that grid, which in the Christmas look is not the element's place in the content.
#pragma once

#include "data/content.h"
#include "engine/scene/component.h"

namespace pup {

class Animator;
class ShopButtonManager;
class ShopDecorManager;

class ShopManager : public Component {
public:
    static constexpr char kOpenState[] = "shopAnim";
    static constexpr char kCloseState[] = "shopCloseAnim";  // ends in `OnEventCloseShop`

    static inline Ref<ShopManager> shop;

    Ref<ShopButtonManager> shopButtonManager;  // the tabs
    Ref<ShopDecorManager> shopDecorManager;    // the open tab's elements
    Ref<Animator> shopAnim;
    Ref<Node> lightxmas;
    int currentTab = 0;  // kept from one opening to the next

    // The open tab's.
    int DecorType() const;
    const content::ElementDecorType& Element(int indexOption) const;
    bool IsOwned(int indexOption) const;
    bool IsEquipped(int indexOption) const;
    void MarkOwned(int indexOption);

    void OpenElementShop(int tab);
    // Both also equip the element.
    void BuyItem(int indexOption);
    void UnlockByVideo(int indexOption);
    // Equips it.
    void DisplayDecorSaved(int indexOption);

    void CloseShopDecor();
    void OnEventCloseShop();

private:
    void Created() override;
    void Enabled() override;
    void CertifySpirit();
};

}  // namespace pup
