/*
 * Registers the body with the physics while it is enabled, and turns a torque into a change of
 * spin.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics.h"

namespace pup {

void Rigidbody::AddTorque(float torque) {
    angularVelocity += Degrees(torque / inertia * Physics::kStep);
}

void Rigidbody::Enabled() {
    Physics::Get().Add(*this);
}

void Rigidbody::Disabled() {
    velocity = {0, 0};
    angularVelocity = 0;
    sleeping = false;
    Physics::Get().Remove(*this);
}

}  // namespace pup
