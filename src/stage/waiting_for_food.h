// The air around the dog's mouth: food that comes this near makes the dog open up.
#pragma once

#include "engine/scene/component.h"

namespace pup {

class DogActor;

class WaitingForFood : public Component {
public:
    Ref<DogActor> dog;

    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
};

}  // namespace pup
