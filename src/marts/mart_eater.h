// The dog or the spirit at a mart's table. A food of its kind that touches its mouth, and is still held when it has
// opened wide, is bitten once. It sits on the node of its mouth's trigger.
#pragma once

#include "data/enums.h"
#include "engine/scene/node.h"

namespace pup {

class MartFood;
class Skeleton;

class MartEater : public Component {
public:
    Ref<Skeleton> sg;
    Ref<Collider> mouthCol;

    // From a bite to the end of its reaction.
    bool IsEating() const { return isEating; }

    void TriggerEntered(Collider& other) override;

protected:
    enum class Act { Idle, Wait, Eat, AfterEat };

    virtual FoodMartKind Diet() const = 0;
    // Starts the animation with its sound. Only `Idle` loops.
    virtual void Perform(Act act) = 0;
    // A food has touched the mouth, which by default is deaf from now until the meal is over.
    virtual void Touched();
    // The food is still held after the wait: by default one bite and the eating animation.
    virtual Routine Eat();
    // The after-eat animation, which ends the meal.
    Routine React();

    Ref<MartFood> food;  // the one that made the contact
    // What it was then, since a slot may be refilled as soon as it is finished.
    int indexDogEating = 0;
    int indexDogAfterEat = 0;

private:
    Routine Meal();
    void Rest();

    bool isEating = false;
};

}  // namespace pup
