/*
 * Fills a mission row from the content and the save, and pays its reward once. SetUp moves a
 * finished mission to kDone, DisplayClaim uncovers the claim button for that state alone, and
 * GainReward moves it on to kClaimed. SetUp must run first, since it sets the index the others
 * read.
 */
#include "menu/popups/setup_mission.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data_controller.h"
#include "engine/render/sprites.h"
#include "engine/text/localize.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"
#include "frame/popup_property.h"
#include "menu/menu_controller.h"

namespace pup {

using Mission = SaveData::StepMission;

void SetupMission::SetUp(size_t missionIndex) {
    count = missionIndex;
    const content::MisionInfo& info = Content().misionInfos[count];
    Mission& saved = Save().mission.missions[count];
    // A state past kDone is left as it is, so a claimed mission does not become payable again.
    // Extra steps are cut off: 7 of 5 is saved as 5.
    if (saved.step >= info.stepsToFinish && saved.finishMission <= Mission::kDone) {
        saved.step = info.stepsToFinish;
        saved.finishMission = Mission::kDone;
    }
    saved.name = info.name;

    // The cast avoids integer division, which would turn 2 of 5 into 0 instead of 0.4.
    processing->fillAmount = std::min(1.0f, static_cast<float>(saved.step) / info.stepsToFinish);
    missionSpr->sprite = FindSprite(info.image);
    missionTask->SetTerm(info.missionQuest);
    moneyGain->text = std::to_string(info.money);
    stepMission->text = fmt::format("{}/{}", saved.step, info.stepsToFinish);
    DisplayClaim();
}

void SetupMission::DisplayClaim() {
    const Mission& saved = Save().mission.missions[count];
    const bool isFull = saved.step >= Content().misionInfos[count].stepsToFinish;
    unClaimButton->SetActive(!isFull || saved.finishMission != Mission::kDone);
    claimedMark->SetActive(saved.finishMission == Mission::kClaimed);
}

void SetupMission::GainReward(Node* origin) {
    // The cover doubles as the guard: DisplayClaim below puts it back, so a second press pays
    // nothing.
    if (unClaimButton->IsActive()) return;

    --Menu().countMissionDone;
    Sounds().SoundClickButton(button::kStartEating);
    Save().mission.missions[count].finishMission = Mission::kClaimed;
    PopupProperty::popup->Claim(*origin, Content().misionInfos[count].money);
    DisplayClaim();
}

}  // namespace pup
