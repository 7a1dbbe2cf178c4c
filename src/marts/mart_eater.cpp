/*
 * A held food that touches the mouth starts a meal: the wait animation, a bite if the food is
 * still held, the reaction, then idle again. The routines hand over by awaiting the skeleton's
 * completion. Both endings of `Meal` pass through `Rest`, which turns the mouth back on and lets
 * the mart check whether the visit is over.
 */
#include "marts/mart_eater.h"

#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "marts/mart_controller.h"
#include "marts/mart_food.h"

namespace pup {

void MartEater::TriggerEntered(Collider& other) {
    if (!other.HasTag(MartFood::kTag)) return;
    MartFood* offered = other.node.GetAbove<MartFood>();
    if (!offered || !Mart().IsHolding(*offered) || offered->item.foodMartKind != Diet()) return;
    food = offered;
    indexDogEating = food->item.indexSounDog;
    indexDogAfterEat = food->item.indexSounDogAfterEat;
    // An override of `Touched` may leave the mouth on; a new contact then replaces the running
    // meal.
    StopRoutines();
    Touched();
    Start(Meal());
}

void MartEater::Touched() {
    mouthCol->SetEnabled(false);
}

Routine MartEater::Eat() {
    mouthCol->SetEnabled(false);
    food->EatingFood();
    Perform(Act::Eat);
    co_await sg->Completion();
}

Routine MartEater::Meal() {
    Perform(Act::Wait);
    co_await sg->Completion();
    // A piece that has just been bitten off leaves the finger empty, though it is still down.
    if (!Mart().IsHolding(*food) || !food->Carried().IsActive()) co_return Rest();
    // Set only after the check, so a meal given up during the wait never counts as eating.
    isEating = true;
    co_await Eat();
    co_await React();
}

Routine MartEater::React() {
    Perform(Act::AfterEat);
    co_await sg->Completion();
    Rest();
}

void MartEater::Rest() {
    Perform(Act::Idle);
    mouthCol->SetEnabled(true);
    // Cleared before `CheckEating`, which does not end the visit while somebody is eating.
    isEating = false;
    Mart().CheckEating();
}

}  // namespace pup
