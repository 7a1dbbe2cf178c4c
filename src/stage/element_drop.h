// A pearl or the topping, falling into the cup and lying in it.
#pragma once

#include "engine/scene/component.h"

namespace pup {

class Rigidbody;

class ElementDrop : public Component {
public:
    static constexpr char kCupTag[] = "Cup";

    Ref<Rigidbody> bobaRig;

    void CollisionEntered(Collider& other) override;

private:
    void Enabled() override;

    bool bobaInsideCup = false;
};

}  // namespace pup
