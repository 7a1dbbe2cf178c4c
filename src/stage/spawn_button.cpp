/*
 * Supplies the option list with its rows and slides its panel in and out. `LoadData` sets the step
 * and the count before reloading, since the list's callbacks build the rows from them. `SlideOut`
 * raises the controller's `inTweenScroll`, and it drops again when that slide or the one from
 * `Open` completes.
 */
#include "stage/spawn_button.h"

#include <fmt/core.h>

#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "stage/game_controller.h"
#include "stage/manager_option_gameplay.h"

namespace pup {
namespace {

constexpr float kOutOfSight = 4;  // from the screen's edge to the middle of a panel that has left it

}  // namespace

void SpawnButton::Started() {
    scroller->SetDelegate(*this);
    DisplayHeader();
}

void SpawnButton::DisplayHeader() {
    const SaveData::LevelSave& level = Save().level;
    const std::vector<int>& required = DataController::ins->levelExpRequire;
    playerName->text = EscapeMarkup(Save().name.playerName);
    dayCount->text = std::to_string(level.dayCount + 1);
    // The next level's requirement must exist to be read: with 10 entries, `dayCount` 8 reads
    // entry 9, while 9 leaves the bar empty.
    const bool canRise = level.dayCount + 1 < std::ssize(required);
    dayProcessing->fillAmount =
        canRise ? static_cast<float>(level.scale) / static_cast<float>(required[level.dayCount + 1]) : 0;
}

void SpawnButton::LoadData(int step) {
    currentStep = step;
    count = static_cast<int>(Controller().Steps().at(step).mats.size());
    scroller->Reload();
    CheckIngredient();
    loaded.Emit(step);
}

void SpawnButton::CheckIngredient() {
    if (count == 0) return;
    bool anyNew = false;
    for (int option = 0; option < count; ++option) {
        anyNew |= Controller().IngredientState(currentStep, option) == SaveData::Mat::kUnlocked;
    }
    notiIngredient->SetActive(anyNew && !GameController::IsTutorialRunning());
}

Tween SpawnButton::SlideIn(float seconds) {
    // An earlier slide would keep pulling the panel towards its own end.
    KillTweens(*scrollTop);
    scrollTop->Show();
    return Animate(*this, *scrollTop).MoveToX(kRestX, seconds);
}

void SpawnButton::Open(float seconds) {
    SlideIn(seconds).OnComplete([] { Controller().inTweenScroll = false; });
}

void SpawnButton::SlideOut(float seconds) {
    Controller().inTweenScroll = true;
    KillTweens(*scrollTop);
    // With a `camSize` of 3 the panel goes to x = -7. It is parked only on arrival, or it would
    // vanish in full view.
    Animate(*this, *scrollTop).MoveToX(-kOutOfSight - DataParam::Get().camSize, seconds).OnComplete([this] {
        Park();
        Controller().inTweenScroll = false;
    });
}

void SpawnButton::Park() {
    KillTweens(*scrollTop);
    scrollTop->Hide();
    scrollTop->SetWorldPosition(scrollHolder->WorldPosition());
}

int SpawnButton::GetNumberOfCells() const {
    // Rounds up: 7 options at 3 a row give 9 / 3 = 3 rows, and no options give none. The row size
    // must be at least 1.
    return (count + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

Node& SpawnButton::GetCellView(ListView& list, int index) {
    auto& row = list.TakeCell<ManagerOptionGameplay>(cellViewPrefab);
    // With 3 a row, row 2 starts at option 6; if there are 7 options, `SetData` leaves its other
    // two cells empty.
    const int first = index * numberOfCellsPerRow;
    row.node.name = fmt::format("Cell {} to {}", first, first + numberOfCellsPerRow - 1);
    row.SetData(count, first);
    return row.node;
}

}  // namespace pup
