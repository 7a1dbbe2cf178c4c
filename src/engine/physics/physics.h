// Runs the rigid bodies at a fixed step and reports contacts. For the collider under a press, ask the `Pointer`.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/scene/sole.h"

class b2ContactListener;
class b2World;

namespace pup {

class Body;
class Rigidbody;

class Physics : public Sole<Physics> {
public:
    static constexpr float kStep = 1.0f / 120;
    static constexpr float kGravity = 9.81f;

    Physics();
    ~Physics();

    // Once a frame, with its duration in game time.
    void Advance(float seconds);

    // Of the colliders on those layers that the circle touches, the one whose node is nearest to its centre.
    Collider* OverlapCircle(Vec2 centre, float radius, LayerMask layers = kAllLayers) const {
        return contacts.Nearest(centre, radius, layers);
    }

private:
    friend class Collider;
    friend class Rigidbody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    Body& BodyOf(Node& node);
    void DropEmptyBodies();
    void Step();

    Contacts contacts;
    std::unique_ptr<b2ContactListener> listener;
    std::unique_ptr<b2World> world;
    std::vector<std::unique_ptr<Body>> bodies;
    float unspentTime = 0;
    // Something that a sleeping body may rest on has moved or gone.
    bool disturbed = false;
};

}  // namespace pup
