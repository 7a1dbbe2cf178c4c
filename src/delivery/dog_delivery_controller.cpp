/*
 * Plays the dog's part in feeding and keeps the state that DragFeeding reads before each move.
 * Stage tells what the dog is doing, while playAnimEating blocks new bites during a bite or a
 * reaction.
 */
#include "delivery/dog_delivery_controller.h"

#include "delivery/delivery_ui.h"
#include "delivery/drag_feeding.h"
#include "engine/anim/skeleton.h"
#include "frame/delivery_controller.h"
#include "frame/dog_actor.h"
#include "frame/music_controller.h"

namespace pup {

void DogDeliveryController::PlayAnimIdle() {
    actor->Idle();
    stage = Doing::Nothing;
}

void DogDeliveryController::PlayAnimWaitEat() {
    actor->Loop(DogActor::kOpenMouth);
    stage = Doing::Waiting;
}

// Leaves playAnimEating unset, because DragFeeding must go on counting the sips while this loop
// plays.
void DogDeliveryController::PlayAnimEatLoop(const content::MenuDelivery& drink) {
    stage = Doing::Eating;
    Sounds().PlaySoundOther(true, drink.indexSoundEat);
    actor->Loop(drink.nameEat);
}

void DogDeliveryController::Started() {
    const auto& decor = DeliveryController::instance->getDataAllDecoreFromMenuScene;
    actor->WearBreed(decor.currentDog);
    actor->WearClothes(decor.currenWear);
    PlayAnimIdle();
}

// The dish is taken by value because the routine outlives the call. Food still near the mouth
// leaves the stage at Nothing, from which the mouth may open again. CheckDone comes last, so the
// meal can't end before the reaction does.
Routine DogDeliveryController::Bite(content::MenuDelivery dish) {
    stage = Doing::Eating;
    co_await Act(dish.nameEat, dish.indexSoundEat);
    co_await Act(dish.nameAfterEat, dish.indexSoundAfterEat);
    if (DeliveryUI::instance->feeding->inCollider) {
        stage = Doing::Nothing;
    } else {
        PlayAnimIdle();
    }
    DeliveryUI::instance->CheckDone();
}

Routine DogDeliveryController::FinishDrink(content::MenuDelivery drink) {
    co_await Act(drink.nameAfterEat, drink.indexSoundAfterEat);
    PlayAnimIdle();
    DeliveryUI::instance->CheckDone();
}

Routine DogDeliveryController::Act(const std::string& animation, int sound) {
    // Returns before playAnimEating is set, so a missing animation blocks nothing and plays no
    // sound.
    if (animation.empty()) co_return;
    playAnimEating = true;
    Sounds().PlaySoundOther(true, sound);
    actor->Play(animation);
    co_await actor->skeleton.Completion();
    playAnimEating = false;
}

}  // namespace pup
