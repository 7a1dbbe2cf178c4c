// One dish on the dish board: open, locked until a level, or still to come.
#pragma once

#include <vector>

#include "data/content.h"
#include "engine/scene/node.h"

namespace pup {

class ChooseFood;
class Image;
class Localize;
class Text;

class SetupFoodList : public Component {
public:
    Ref<Localize> foodName;
    Ref<Image> optionImage;
    Ref<Image> chooseImage;  // the chosen mark
    Ref<Node> notiIMG;       // the "new" badge
    Ref<Node> avaiable;      // shown on an open dish,
    std::vector<Ref<Image>> ingredientImages;
    Ref<Node> blurPanel;  // and this on any other
    Ref<Image> lockIcon;
    Ref<Node> levelTag;
    Ref<Text> foodStateUnlock;  // the level, on that tag
    Ref<Node> foodStateComingSoon;

    void Setup(ChooseFood& owner, int category, int dish);
    void DisplayChosenMark();
    // The cell's button.
    void SpawnFoodSA();

private:
    const content::Food& Dish() const;
    void DisplayIngredients();
    void DisplayLock();

    Ref<ChooseFood> board;
    int indexTypeOfFood = 0;
    int indexFood = 0;
    bool unlockItem = false;
};

}  // namespace pup
