/*
 * Turns the eater's acts into the dog's animations. Idling and waiting play by name, with no sound
 * started here, while eating and reacting use a row number that picks both the movement and its
 * sound.
 */
#include "marts/dog_eating_food_mart.h"

#include "data/data_controller.h"
#include "frame/dog_actor.h"
#include "frame/music_controller.h"
#include "marts/mart_food.h"
#include "platform/log.h"

namespace pup {

void DogEatingFoodMart::Perform(Act act) {
    if (act == Act::Idle) return actor->Idle(idle);
    if (act == Act::Wait) return actor->Play(nameWaitEat);
    // An act other than Eat gets the after-eating row.
    const int row = act == Act::Eat ? indexDogEating : indexDogAfterEat;
    actor->PlayRow(row);
    PlaySoundOfRow(row);
}

void DogEatingFoodMart::Touched() {
    LogDiagnostic("the dog is offered {}", food->item.nameFood);
    MartEater::Touched();
}

void DogEatingFoodMart::PlaySoundOfRow(int row) {
    Sounds().PlaySoundOther(true, Content().dogAnimGpLst.at(row).indexSoundDog);
}

}  // namespace pup
