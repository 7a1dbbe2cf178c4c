// The popup of both marts that restocks a shelf at once, for coins or for a video.
#pragma once

#include "frame/popup_manager.h"

namespace pup {

class Text;

class ResetDogmartTime : public PopupManager {
public:
    int moneyCount = 0;
    Ref<Text> moneyButton;
    Ref<Node> btnResetVideo;
    Ref<Node> btnResetCoin;
    // The shelf, by the number that its mart gives it.
    int indexShopByCoin = 0;

    void ClickResetTimeButton(bool byCoin);

private:
    void Started() override;

    void ResetTime();
};

}  // namespace pup
