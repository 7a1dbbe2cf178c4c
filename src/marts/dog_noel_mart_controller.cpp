#include "marts/dog_noel_mart_controller.h"

#include "engine/physics/collider.h"
#include "frame/dog_actor.h"
#include "marts/mart_controller.h"
#include "marts/mart_food.h"
#include "platform/log.h"

namespace pup {
namespace {

constexpr char kDrinkCall[] = "DrinkSomeFood";
constexpr float kSipSeconds = 1;

}  // namespace

// Finishing a drink hides its straw, which ends the contact just as pulling it away does.
void DogNoelMartController::TriggerExited(Collider& other) {
    if (!IsOfferedADrink() || !other.node.IsUnder(food->node)) return;
    isDogDrinking = false;
    LogDiagnostic("the dog stops drinking {}", food->item.nameFood);
    CancelCall(kDrinkCall);
    StopRoutines();
    Start(React());
}

Routine DogNoelMartController::Eat() {
    if (!IsOfferedADrink()) {
        co_await DogEatingFoodMart::Eat();
        co_return;
    }
    isDogDrinking = true;
    actor->LoopRow(indexDogEating);
    CallEvery(kDrinkCall, 0, kSipSeconds, [this] { DrinkSomeFood(); });
    co_await Until([this] { return !isDogDrinking; });
}

bool DogNoelMartController::IsOfferedADrink() const {
    return food && food->item.typeItemMenu == TypeItemMenu::KeoCaDrink;
}

void DogNoelMartController::DrinkSomeFood() {
    if (!Mart().IsHolding(*food)) return;
    // Before the sip, so that the reaction to the last one is heard after it.
    PlaySoundOfRow(indexDogEating);
    food->EatingFood();
}

}  // namespace pup
