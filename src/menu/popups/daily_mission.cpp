#include "menu/popups/daily_mission.h"

#include <algorithm>

#include "data/data_controller.h"
#include "engine/anim/tween.h"
#include "engine/scene/pool.h"
#include "menu/menu_controller.h"
#include "menu/popups/setup_mission.h"

namespace pup {

void DailyMission::CheckMission() {
    using Mission = SaveData::StepMission;
    const auto done = std::ranges::count(Save().mission.missions, Mission::kDone, &Mission::finishMission);
    Menu().countMissionDone = static_cast<int>(done);
    Menu().notification[MenuController::kMissionsBadge]->SetActive(done > 0);
}

void DailyMission::Enabled() {
    popup->position = oriPos;
    Animate(*this, *popup).SlideTo({0, 0}, popupspeed);
    Grow();
    for (size_t index = 0; index < Content().misionInfos.size(); ++index) {
        SetupMission& row = Spawn<SetupMission>(misionElement, *rowParent);
        row.SetUp(index);
        imgs.push_back(row.node);
    }
}

void DailyMission::CloseMission() {
    for (; !imgs.empty(); imgs.pop_back()) ReturnToPool(*imgs.back());
    Dismiss();
    CheckMission();
}

}  // namespace pup
