// A dish on a store's menu, with the buttons that put it into the cart and take it out.
#pragma once

#include <optional>

#include "data/content.h"
#include "engine/scene/node.h"

namespace pup {

class Localize;
class Skeleton;
class SlotStoreDelivery;
class Text;

class SlotMenuDelivery : public Component {
public:
    Ref<Skeleton> icon;
    Ref<Node> container;  // everything; hidden in a slot without a dish
    Ref<Node> unlockObj;  // shown until the evening
    Ref<Node> btnAddFirstTime;
    Ref<Node> btnAdd;
    Ref<Node> btnSub;
    Ref<Node> iconVideoBtnAdd;  // shown when the next copy costs a video
    Ref<Node> bounderCoin;      // the price tag
    Ref<Localize> nameText;
    Ref<Text> priceText;
    Ref<Text> countAddText;

    // The dish's index in the row's store, or none. The slot takes the dish's name.
    void SetData(std::optional<int> index, SlotStoreDelivery& itsRow);
    // Adds a copy, or takes one out.
    void BtnAdd(bool add);
    // A watched video pays for one copy, for as long as the panel stays open.
    void CallAddMenuDeliverySave();

private:
    void Enabled() override;
    void Disabled() override;

    // These take the slot's index once it is known to hold a dish.
    const content::MenuDelivery& Dish(int index) const;
    int& VideosWatched(int index) const;
    void ChangeCart(bool add, int index) const;
    void CheckTimeUnlock();
    void DisplayBtnAdd();

    std::optional<int> indexSlotMenuDelivery;
    Ref<SlotStoreDelivery> row;
};

}  // namespace pup
