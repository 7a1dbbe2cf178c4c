/*
 * Pays coins after a video and starts the next wait by saving the moment it ends. The popup's
 * buttons and countdown are both worked out from that saved time, so the wait goes on while the
 * popup is closed.
 */
#include "menu/popups/bonus.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/device.h"
#include "engine/text/text.h"
#include "frame/music_controller.h"
#include "frame/popup_property.h"
#include "menu/menu_controller.h"
#include "services/ads_controller.h"

namespace pup {

void Bonus::Enabled() {
    PopupManager::Enabled();
    DisplayWait();
}

void Bonus::Update() {
    if (isCountDown) DisplayWait();
}

void Bonus::DisplayWait() {
    // Positive while the saved time lies ahead: claimed at 10:00 with a wait of 900 seconds, it
    // gives 600 at 10:05.
    const double secondsLeft = Save().startCountBonusTime.SecondsSince(Now());
    isCountDown = secondsLeft > 0;
    grayBTN->SetActive(isCountDown);
    claimBonusBTN->SetActive(!isCountDown);
    if (isCountDown) clockTime->text = DataParam::ConverTimeToString(secondsLeft, false);
}

void Bonus::ClaimRewardBonus() {
    Sounds().SoundClickButton(button::kConfirm);
    AdsController::instanceAds->ShowReward("BonusReward", "", Call(*this, &Bonus::Pay));
}

void Bonus::Pay() {
    // First, since both clocks read it.
    Save().startCountBonusTime = Now().AddSeconds(timeSecondCount);
    // The menu is empty in other scenes.
    if (MenuController::menu) Menu().ClaimBonusReward();
    DisplayWait();
    PopupProperty::popup->PopupMoney(kCoins);
}

}  // namespace pup
