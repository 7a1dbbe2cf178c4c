/*
 * Runs the end of a meal: `OpenMe` shows the flash, the flash's end leads through `EndFlashFunc`
 * to the photo, and the photo brings up the rewards, with an arrow sliding over the multipliers.
 * The player takes the multiplied reward for a video, or the plain one by the home button.
 * `afterWatchAds` is set once either is chosen and makes both buttons deaf; `OfferChoicesAgain`
 * clears it when the video's other callback runs.
 */
#include "frame/end_delivery_panel.h"

#include "data/data_controller.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frame/delivery_controller.h"
#include "frame/loading_panel.h"
#include "frame/music_controller.h"
#include "frame/object_pool_manager.h"
#include "frame/photo.h"
#include "frame/popup_property.h"
#include "frame/scene_controller.h"
#include "frame/scene_names.h"
#include "services/ads_controller.h"

namespace pup {
namespace {

constexpr int kHalfAsTallAgain = 2;
constexpr float kHomeButtonDelay = 2;
constexpr float kArrowSeconds = 1.5f;
constexpr float kLeaveDelay = 0.5f;

std::string PhotoName() {
    if (InScene(scene::kDogmart)) return "dogmart.png";
    if (InScene(scene::kDogmartNoel)) return "dogmartNoel.png";
    return "delivery.png";
}

}  // namespace

// Each band includes its left edge but not its right: -40 gives 5 and 40 gives 3, -120 gives 3 and
// 120 gives 2.
int EndDeliveryPanel::MultiplierAt(float arrowX) {
    constexpr float kMiddleBand = 40;
    constexpr float kInnerBands = 120;
    if (arrowX < -kInnerBands || arrowX >= kInnerBands) return 2;
    if (arrowX < -kMiddleBand || arrowX >= kMiddleBand) return 3;
    return 5;
}

void EndDeliveryPanel::OpenMe() {
    node.SetParent(SceneController::active->EndPanelParent());
    SetRect();
    btnHome->Hide();
    AllObj->Hide();
    flash->Show();
    node.Show();
    afterWatchAds = false;
    Sounds().PlaySoundNonButton(button::kPhoto);
    // The meal is over: its plain reward is won, whichever way the panel is left.
    PopupProperty::popup->Owe(kCoinEarn);
}

void EndDeliveryPanel::EndFlashFunc() {
    flash->Hide();
    Start(CaptureScreenShotAfterFrame());
}

Routine EndDeliveryPanel::CaptureScreenShotAfterFrame() {
    // The flash is hidden by now and `AllObj` not yet shown, so the photographed frame should have
    // neither.
    co_await EndOfFrame();
    photoImg->sprite = MakeSprite(TakePhoto(PhotoFrame::Fit(kHalfAsTallAgain), PhotoName()));
    AllObj->Show();
    RunSelectCoinAds();
    Start(DelayShowBtnNext());
    SceneController::active->EndPhotoTaken(node);
}

Routine EndDeliveryPanel::DelayShowBtnNext() {
    co_await Seconds(kHomeButtonDelay);
    // A video chosen in the meantime doesn't stop this, but `afterWatchAds` keeps the button from
    // acting.
    btnHome->Show();
}

void EndDeliveryPanel::RunSelectCoinAds() {
    const float reach = slideBouder->RectSize().x / 2;
    arrow->position.x = -reach;
    // Sets the sum for the starting place, ahead of the slide's first update.
    ShowMultiple();
    arrowSlide.Kill();
    arrowSlide = Animate(*this, *arrow).SlideToX(reach, kArrowSeconds).With(Ease::Linear);
    arrowSlide.Forever(Looping::BackAndForth).OnUpdate([this] { ShowMultiple(); });
}

void EndDeliveryPanel::ShowMultiple() {
    coinEarnAds = MultiplierAt(arrow->position.x) * kCoinEarn;
    coinAdsTxt->text = "+" + std::to_string(coinEarnAds);
}

void EndDeliveryPanel::Choose() {
    afterWatchAds = true;
    arrowSlide.Kill();
}

void EndDeliveryPanel::OfferChoicesAgain() {
    afterWatchAds = false;
    RunSelectCoinAds();
}

void EndDeliveryPanel::BtnWatchAds() {
    if (afterWatchAds) return;
    const Ref<AdsController>& ads = AdsController::instanceAds;
    if (ads && !ads->CheckVideoReady()) return DeliveryController::instance->ShowPopUpMess(kNotAvailable);
    // Stops the arrow before the video, so that `coinEarnAds` stays at the sum the player chose.
    Choose();
    // Without an ads controller the multiplied reward is paid with no video.
    if (!ads) return RewardWatchAds();
    ads->ShowReward(InScene(scene::kDogmart) ? "Rewardogmart" : "ClamXDL", "",
                    Call(*this, &EndDeliveryPanel::RewardWatchAds), Call(*this, &EndDeliveryPanel::OfferChoicesAgain));
}

void EndDeliveryPanel::RewardWatchAds() {
    // `OpenMe` entered `kCoinEarn` as owed. This call names that sum and the multiplied one to pay
    // for it.
    PopupProperty::popup->PayOwed(kCoinEarn, coinEarnAds);
    ObjectPoolManagerHaveScript::Instance->SpawnResources({
        .startPos = btnWatchAds->WorldPosition(),
        .textDisplayResources = SceneController::active->CoinCounter(),
        .callback = Call(*this, &EndDeliveryPanel::ChangeScene),
    });
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses the callback once it passes to the flight

Routine EndDeliveryPanel::DelayCallChangeScene() {
    co_await Seconds(kLeaveDelay);
    Cover().OpenMe(scene::kMenu);
}

void EndDeliveryPanel::BtnHome() {
    if (afterWatchAds) return;
    PopupProperty::popup->PayOwed(kCoinEarn, kCoinEarn);
    // Keeps a further press from paying again while the cover closes.
    Choose();
    Cover().OpenMe(scene::kMenu);
}

void FlashPanel::EventEndFlash() {
    DeliveryController::instance->endDeliveryPanel->EndFlashFunc();
}

}  // namespace pup
