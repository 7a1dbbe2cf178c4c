/*
 * Lists the missions in rows taken from the pool and derives the menu's badge from the saved
 * steps. Content and save are matched by index, so both must keep the same order.
 */
#include "menu/popups/daily_mission.h"

#include "data/data_controller.h"
#include "engine/anim/tween.h"
#include "engine/scene/pool.h"
#include "menu/menu_controller.h"
#include "menu/popups/setup_mission.h"

namespace pup {

void DailyMission::CheckMission() {
    using Mission = SaveData::StepMission;
    int done = 0;
    for (size_t index = 0; index < Content().misionInfos.size(); ++index) {
        // By its steps, since a mission is marked done only once its row has been shown.
        const Mission& saved = Save().mission.missions[index];
        // With 3 steps to finish, a saved step of 3 counts until finishMission goes past kDone.
        if (saved.step >= Content().misionInfos[index].stepsToFinish && saved.finishMission <= Mission::kDone) ++done;
    }
    Menu().countMissionDone = done;
    // The badge shows for 0 and hides for 1.
    Menu().CheckButtonChooseMenu(done > 0 ? 0 : 1, MenuController::kMissionsBadge);
}

void DailyMission::Enabled() {
    popup->position = oriPos;
    Animate(*this, *popup).SlideTo({0, 0}, popupspeed).With(Ease::OutBack);
    Grow();
    for (size_t index = 0; index < Content().misionInfos.size(); ++index) {
        SetupMission& row = Spawn<SetupMission>(misionElement, *rowParent);
        row.SetUp(index);
        imgs.push_back(row.node);
    }
}

void DailyMission::CloseMission() {
    // Rows left here would stand beside the new ones at the next opening.
    for (; !imgs.empty(); imgs.pop_back()) ReturnToPool(*imgs.back());
    Dismiss();
    // Claims made in the rows may have changed the count.
    CheckMission();
}

}  // namespace pup
