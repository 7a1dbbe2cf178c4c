/*
 * Shows the dishes of one category at a time and keeps the tabs, the cells and the Make button in
 * step with the choice. Enabling the board and pressing a tab both lead to Spawn, which swaps the
 * pooled cells and then has DisplayChoice mark the chosen dish. The tutorial's hint comes last, as
 * it points at a cell that must already exist.
 */
#include "stage/choose_food.h"

#include <algorithm>

#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/scene/pool.h"
#include "frame/music_controller.h"
#include "stage/game_controller.h"
#include "stage/setup_food_list.h"
#include "stage/spawn_button.h"

namespace pup {
namespace {

constexpr Vec2 kChosenTabLift{0, 25};

bool HasNewDish(const SaveData::FoodType& category) {
    return std::ranges::count(category.foods, SaveData::Food::kUnlocked, &SaveData::Food::foodState) > 0;
}

}  // namespace

void ChooseFood::Enabled() {
    for (size_t category = 0; category < notiLst.size(); ++category) {
        if (HasNewDish(Save().foodType.at(category))) notiLst[category]->Show();
    }
    Spawn(0);
    lightxMas->SetActive(DataParam::Get().remote.xmas);
    hat->SetActive(DataParam::Get().remote.xmas);
    ActiveHintFood();
}

void ChooseFood::SpawnFood(int category) {
    Sounds().SoundClickButton(button::kConfirm);
    Spawn(category);
}

void ChooseFood::Spawn(int category) {
    // The tab starts at -1, so the first Spawn(0) gets through; a later one for the tab already
    // shown keeps its cells.
    if (category == currentTabFood || DataParam::Get().isTutoring) return;
    Controller().TakeHintDown();
    currentTabFood = category;
    DisplayTabs();
    for (; !list.empty(); list.pop_back()) ReturnToPool(list.back()->node);
    for (int dish = 0; dish < std::ssize(Content().foodType.at(category).foods); ++dish) {
        auto& cell = pup::Spawn<SetupFoodList>(kCellTemplate, *cells);
        cell.Setup(*this, category, dish);
        list.push_back(cell);
    }
    DisplayChoice();
}

void ChooseFood::DisplayTabs() {
    for (int category = 0; category < std::ssize(buttonNor); ++category) {
        const bool chosen = category == currentTabFood;
        buttonNor[category]->SetActive(!chosen);
        buttonChoose[category]->SetActive(chosen);
        buttonChoose[category]->position = chosen ? kChosenTabLift : Vec2{0, 0};
        // The badge moves to the look that is active, or it would vanish with the hidden one.
        notiLst[category]->SetParent(chosen ? *buttonChoose[category] : *buttonNor[category]);
    }
}

void ChooseFood::DisplayChoice() {
    for (const Ref<SetupFoodList>& cell : list) cell->DisplayChosenMark();
    // With a dish of category 1 chosen, opening tab 0 hides the button and going back to tab 1
    // brings it back.
    makeBurgerBtn->SetActive(currentTabFood == Controller().indexTypeOfFood);
}

void ChooseFood::ActiveHintFood() {
    if (!GameController::IsTutorialRunning()) return;
    Controller().options->btn = {list.at(0)->node};
    Controller().ShowNextHint();
}

}  // namespace pup
