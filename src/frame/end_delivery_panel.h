// The panel that the delivery and both marts end on: a photo, and the choice between a plain reward and a multiple of
// it for a video.
#pragma once

#include "engine/anim/tween.h"
#include "frame/ui_properties.h"

namespace pup {

class Image;
class Text;

class EndDeliveryPanel : public UIProperties {
public:
    static constexpr int kCoinEarn = 200;

    Ref<Image> photoImg;
    Ref<Text> coinAdsTxt;
    Ref<Node> btnHome;
    Ref<Node> btnWatchAds;
    Ref<Node> flash;   // its animation ends in `FlashPanel::EventEndFlash`
    Ref<Node> AllObj;  // all but the flash, hidden until the photo is taken
    Ref<Node> arrow;
    Ref<Node> slideBouder;  // the bar that the arrow slides along

    static int MultiplierAt(float arrowX);

    // Opens with the flash, not with the base's open state.
    void OpenMe() override;
    void EndFlashFunc();
    void BtnHome();
    void BtnWatchAds();

private:
    Routine CaptureScreenShotAfterFrame();
    Routine DelayShowBtnNext();
    Routine DelayCallChangeScene();
    void RunSelectCoinAds();
    void ShowMultiple();
    void Choose();
    void OfferChoicesAgain();
    void RewardWatchAds();
    void ChangeScene() { Start(DelayCallChangeScene()); }

    bool afterWatchAds = false;  // a choice has been made
    int coinEarnAds = 0;
    Tween arrowSlide;
};

class FlashPanel : public Component {
public:
    void EventEndFlash();
};

}  // namespace pup
