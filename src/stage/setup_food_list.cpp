/*
 * Fills one cell of the dish board from the content and the save, and makes its dish the stage's
 * choice when tapped. `Setup` stores the two indices first, because `Dish()` looks everything up
 * through them, and then shows either sample ingredients or the lock. A tap writes the choice into
 * the shared controller before the board displays it.
 */
#include "stage/setup_food_list.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/render/sprites.h"
#include "engine/text/localize.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"
#include "stage/choose_food.h"
#include "stage/game_controller.h"

namespace pup {
namespace {

void ShowIfAny(Image& image, const content::SpriteName& sprite) {
    image.node.SetActive(!sprite.empty());
    if (!sprite.empty()) image.sprite = FindSprite(sprite);
}

}  // namespace

void SetupFoodList::Setup(ChooseFood& owner, int category, int dish) {
    board = owner;
    indexTypeOfFood = category;
    indexFood = dish;
    // `dayCount` starts from zero: at 4 the player is on day 5, which opens a dish with
    // `levelUnlock` 5.
    unlockItem = Save().level.dayCount + 1 >= Dish().levelUnlock;
    node.name = Dish().name;
    foodName->SetTerm(Dish().name);
    ShowIfAny(*optionImage, Dish().foodImage);
    ShowIfAny(*chooseImage, Dish().chooseImage);
    const int foodState = Save().foodType.at(category).foods.at(dish).foodState;
    notiIMG->SetActive(unlockItem && foodState == SaveData::Food::kUnlocked);
    avaiable->SetActive(unlockItem);
    blurPanel->SetActive(!unlockItem);
    if (unlockItem) {
        DisplayIngredients();
    } else {
        DisplayLock();
    }
}

// Has to follow `Setup`, which shows the mark on any dish that has a picture for it, chosen or
// not.
void SetupFoodList::DisplayChosenMark() {
    chooseImage->node.SetActive(Controller().indexTypeOfFood == indexTypeOfFood && Controller().indexFood == indexFood);
}

void SetupFoodList::SpawnFoodSA() {
    if (!unlockItem || DataParam::Get().isTutoring) return;
    GameController& stage = Controller();
    Sounds().SoundClickButton(button::kChooseDish);
    stage.TakeHintDown();
    stage.foodType->sprite = FindSprite(Dish().foodProcessingImage);
    // The old step belonged to the previous choice and may not exist in this dish.
    stage.currentStep = 0;
    stage.indexTypeOfFood = indexTypeOfFood;
    stage.indexFood = indexFood;
    board->DisplayChoice();
}

const content::Food& SetupFoodList::Dish() const {
    return Content().foodType.at(indexTypeOfFood).foods.at(indexFood);
}

// A taste of the dish: an option from each of its first steps.
void SetupFoodList::DisplayIngredients() {
    for (size_t step = 0; step < ingredientImages.size(); ++step) {
        // Image 0 takes option 0 of step 0, image 1 option 1 of step 1, and so on. A dish with too
        // few steps or options makes `at` throw.
        ingredientImages[step]->sprite = FindSprite(Dish().foodInfos.at(step).mats.at(step).spr);
    }
}

void SetupFoodList::DisplayLock() {
    // A dish without a picture counts as still to come and shows no level tag.
    const bool comingSoon = Dish().foodImage.empty();
    lockIcon->sprite = FindSprite(Dish().lockImage);
    lockIcon->SetNativeSize();
    levelTag->SetActive(!comingSoon);
    foodStateUnlock->text = std::to_string(Dish().levelUnlock);
    foodStateComingSoon->SetActive(comingSoon);
}

}  // namespace pup
