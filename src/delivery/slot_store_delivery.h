// A store's row in the ordering panel. While the store is open, the row unfolds into its dishes.
#pragma once

#include "data/content.h"
#include "engine/scene/node.h"

namespace pup {

class Image;
class Localize;
class SelectMenuDelivery;
class StoreDeliveryPanel;
class TextNeedTranslate;

class SlotStoreDelivery : public Component {
public:
    Ref<StoreDeliveryPanel> panel;
    Ref<Image> icon;
    Ref<Node> unlockObj;  // shown while the store is closed
    Ref<Node> arrow;
    Ref<Localize> nameText;
    Ref<TextNeedTranslate> desOpendayText;
    int indexSlotStoreDelivery = 0;
    float maxHeight = 0;
    float minHeight = 0;
    Ref<SelectMenuDelivery> selectMenuDelivery;

    const content::StoreDelivery& Store() const;
    bool GetIsExpand() const;
    float GetHeightY() const { return node.size.y; }

    void OpenMe();
    // Starts or stops the repeating test of the day.
    void CallInvoke(bool run);
    // The row's button, which folds or unfolds it.
    void BtnSelect();
    void CloseSelectMenuDelivery();

private:
    void CheckTimeUnlock();
};

}  // namespace pup
