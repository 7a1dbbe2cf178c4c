/*
 * Books a finished stream as progress and then plays that progress back. Record writes the mission
 * steps and the level once, and keeps levelIndex and scaleDayCount for the display, so it has to
 * run before the other steps. ActiveLevelCount opens the bar at the old value, IncresingDayCount
 * fills it to the new one, and LevelUpChecking shows the ways on or the level-up. At the highest
 * level there is no bar, and the way leads straight to the menu.
 */
#include "stage/day_progress.h"

#include <fmt/core.h>

#include <utility>

#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/anim/tween.h"
#include "engine/scene/pool.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frame/loading_panel.h"
#include "frame/music_controller.h"
#include "frame/scene_names.h"
#include "services/my_analytics.h"
#include "stage/game_controller.h"
#include "stage/level_up_panel.h"

namespace pup {
namespace {

void LeaveFor(const std::string& sceneName) {
    MyAnalytics::GAMEPLAY_STEP("6");
    Controller().DisplayCoin();
    Cover().OpenMe(sceneName);
}

}  // namespace

bool DayProgress::IsHighestLevel() const {
    // With five entries in the table, level 4 is the highest. Below it, the entry at levelIndex +
    // 1 that Requirement reads exists.
    return levelIndex >= std::ssize(DataController::ins->levelExpRequire) - 1;
}

int DayProgress::Requirement() const {
    return DataController::ins->levelExpRequire.at(levelIndex + 1);
}

float DayProgress::ShareOfLevel(int progress) const {
    return static_cast<float>(progress) / static_cast<float>(Requirement());
}

void DayProgress::Record() {
    if (std::exchange(isRecorded, true)) return;
    for (SaveData::StepMission& mission : Save().mission.missions) ++mission.step;
    // Kept apart from the save, so that the bar still measures against this level after a
    // level-up.
    levelIndex = Save().level.dayCount;
    if (IsHighestLevel()) return;
    scaleDayCount = Save().level.scale + 1;
    // With 5 required, a stream at 3 saves 4, while one at 4 reaches 5 and gains the level instead
    // of saving it.
    if (scaleDayCount < Requirement()) {
        Save().level.scale = scaleDayCount;
    } else {
        LevelUpPanel::GainLevel();
    }
}

void DayProgress::ActiveLevelCount() {
    if (IsHighestLevel()) {
        LeaveFor(scene::kMenu);
        MyAnalytics::PLAYTIME();
        return;
    }
    // The bar opens where it stood before this stream.
    const int before = scaleDayCount - 1;
    dayCount->fillAmount = ShareOfLevel(before);
    ShowCount(before);
    levelUpPanel->Show();
}

void DayProgress::ShowCount(int progress) {
    dayCountTXT->text = fmt::format("{} / {}", progress, Requirement());
}

void DayProgress::IncresingDayCount() {
    ShowCount(scaleDayCount);
    Animate(*this, dayCount->node)
        .Value(dayCount->fillAmount, ShareOfLevel(scaleDayCount), 1,
               [this](float fill) { dayCount->fillAmount = fill; })
        .OnComplete(Call(*this, &DayProgress::LevelUpChecking));
}

void DayProgress::LevelUpChecking() {
    if (IsHighestLevel()) return;
    // The same test as in Record, so the panel follows just when a level was gained there.
    if (scaleDayCount < Requirement()) {
        playBTN->Show();
        return;
    }
    Animate(*this, *profile).ScaleTo(0.01f, 0.5f).OnComplete(Call(*profile, &Node::Hide));
    Spawn(kLevelUpTemplate, *levelUpPanel);
}

void DayProgress::BackToMenuBTN(const std::string& sceneName) {
    // A second press while the cover is up would report and leave twice.
    if (IsCoverShown()) return;
    Sounds().SoundClickButton(button::kConfirm);
    Controller().EndTutorial();
    DataParam::Get().questCount = 0;
    LeaveFor(sceneName);
    if (Save().session == 1) MyAnalytics::SUM_PLAYING_SESSION_ONE();
    MyAnalytics::PLAYTIME();
}

void DayProgress::StraightToMissionMenuBtn() {
    DataParam::Get().straightToMission = true;
    BackToMenuBTN(scene::kMenu);
}

void DayProgress::StraightToDecorMenuBtn() {
    DataParam::Get().straightToDecor = true;
    BackToMenuBTN(scene::kMenu);
}

}  // namespace pup
