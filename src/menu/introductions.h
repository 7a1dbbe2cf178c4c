// The two one-time popups that introduce the mart and delivery. Each leads into its mode, or leaves a badge on its
// door.
#pragma once

#include "frame/popup_manager.h"

namespace pup {

class DogmartAdvertisePopup : public PopupManager {
public:
    // The popup stays, and goes with the scene.
    void GoinToDogmart(Ref<Button> pressed);
    void ClosePopupBtn() override;
};

class DeliveryAdsPopup : public PopupManager {
public:
    void GoinToDelivery();
    void ClosePopupBtn() override;
};

}  // namespace pup
