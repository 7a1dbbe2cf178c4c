// The dish board: a tab for each category, and a cell for each dish of the tab that is shown.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pup {

class SetupFoodList;

class ChooseFood : public Component {
public:
    static constexpr char kCellTemplate[] = "Prefabs/ChooseSndFood";

    // By category: its tab in the chosen and in the normal look, and its "new" badge.
    std::vector<Ref<Node>> buttonChoose;
    std::vector<Ref<Node>> buttonNor;
    std::vector<Ref<Node>> notiLst;
    Ref<Node> lightxMas;
    Ref<Node> hat;
    Ref<Node> cells;
    Ref<Node> makeBurgerBtn;  // the Make button, for every dish

    // A tab's button.
    void SpawnFood(int category);
    // Marks the controller's dish among the cells, and offers to make it if it is one of them.
    void DisplayChoice();

private:
    void Enabled() override;

    void Spawn(int category);
    void DisplayTabs();
    void ActiveHintFood();

    std::vector<Ref<SetupFoodList>> list;
    int currentTabFood = -1;
};

}  // namespace pup
