/*
 * Plays the entries of `nameAnimStep` that come after the making steps. One counter is the whole
 * state: it is -1 until the oven is in use, and the end of the appearing animation, the oven's
 * button and Next move it on.
 */
#include "stage/pizza_oven.h"

#include "engine/anim/skeleton.h"
#include "frame/music_controller.h"
#include "stage/dish_making.h"
#include "stage/game_controller.h"

namespace pup {
namespace {

int EntryCount() {
    return static_cast<int>(Controller().Dish().nameAnimStep.size());
}

}  // namespace

void PizzaOven::Advance() {
    ++indexBakingPizza;
    if (Entry() < EntryCount()) {
        Controller().dish->PlayanimFood(Entry());
    } else {
        Controller().FinishMaking();
    }
}

void PizzaOven::StartBakingPizza() {
    Sounds().PlaySoundOther(true, effect::kOvenButton);
    instruction->Hide();
    Advance();
    Sounds().PlaySoundOther(true, effect::kOvenBake);
}

void PizzaOven::AnimationCompleted(const std::string& animation) {
    GameController& stage = Controller();
    if (animation == kAppearing) {
        ++indexBakingPizza;
        // The waiting entry loops, since only the button ends it.
        stage.foodSkin->Loop(stage.Dish().nameAnimStep.at(Entry()));
        instruction->Show();
    }
    // Next would take the pizza out unbaked.
    stage.nextBtn->SetActive(animation != kAppearing && animation != kWaiting);
}

void PizzaOven::PlaySound() const {
    if (indexBakingPizza == 0) {
        Sounds().PlaySoundOther(true, effect::kOvenAppears);
    } else if (Entry() == EntryCount() - 1) {
        Sounds().PlaySoundOther(true, effect::kPizzaReady);
    }
}

// With 4 making steps, counter 0 gives entry 4, the first one after steps 0 to 3.
int PizzaOven::Entry() const {
    return Controller().MaxStep() + indexBakingPizza;
}

}  // namespace pup
