// Lets gravity and collisions move its node, whose solid colliders give it its shape. Moving the node or any parent by
// hand carries the body along, and it holds still while it is being scaled.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace pup {

class Rigidbody : public Component {
public:
    // World units, and degrees anticlockwise, a second. Both may be set, and are lost when the body is disabled.
    Vec2 velocity{0, 0};
    float angularVelocity = 0;

    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    // What `AddTorque` works against.
    float inertia = 1;
    // A wheel on an axle: it only turns, and touches nothing.
    bool pinned = false;

    // The effect of that torque over one physics step, at once.
    void AddTorque(float torque);
    // It has come to rest and costs nothing until it is disturbed.
    bool IsSleeping() const { return sleeping; }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class Body;

    bool sleeping = false;
    float largestScale = 0;
};

}  // namespace pup
