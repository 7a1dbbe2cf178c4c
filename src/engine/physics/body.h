// The Box2D body of one node. The node is the truth: the body is brought up to date before each step, and
// only what the simulation changed is written back.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

class b2Body;
class b2World;

namespace pup {

class Rigidbody;

class Body {
public:
    Body(b2World& world, Node& node);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    Node& node;
    Rigidbody* rigidbody = nullptr;
    std::vector<Collider*> colliders;

    // True when the body was moved or reshaped, so that what rests on it has to wake.
    bool ReadNode();
    void WriteNode();
    void Wake();
    // The running collider's fixtures must not outlast it.
    void Remove(Collider& collider);

private:
    // All that a collider's fixtures are made from.
    struct Solid {
        Collider* collider;
        std::vector<Figure> figures;
        int layer;
        LayerMask meets;
        float friction;
        float bounciness;

        bool operator==(const Solid&) const = default;
    };

    bool HoldsStill(Vec2 newScale);
    bool Reshape();
    void SetSolids(std::vector<Solid> wanted);
    void AddFixtures(const Solid& solid);
    bool FollowNode();
    void ReadRigidbody();

    b2Body* body;
    std::vector<Solid> solids;
    // The node's place in the world when it and the body last agreed.
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale;
};

}  // namespace pup
