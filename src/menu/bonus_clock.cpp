/*
 * Compares the saved bonus time with the present and switches the button between countdown and
 * ready marker. Update repeats this only while counting, so a newly saved time needs a fresh call
 * of CheckBonus.
 */
#include "menu/bonus_clock.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/device.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace pup {

void BonusClock::CheckBonus() {
    const double remaining = Save().startCountBonusTime.SecondsSince(Now());
    isCountDown = remaining > 0;
    notiBonusTimeDone->SetActive(!isCountDown);
    clockGrayObj->SetActive(isCountDown);
    if (isCountDown) clockTime->text = DataParam::ConverTimeToString(remaining, false);
}

void BonusClock::Update() {
    if (isCountDown) CheckBonus();
}

}  // namespace pup
