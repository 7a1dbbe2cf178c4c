#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/rigidbody.h"

namespace pup {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Keeps rounding from taking a step away from a frame that is a whole number of steps long.
constexpr float kTimeTolerance = 1e-5f;

Collider& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

class CollisionListener final : public b2ContactListener {
public:
    explicit CollisionListener(Contacts& contacts) : contacts(contacts) {}

    void BeginContact(b2Contact* contact) override {
        contacts.NoteCollision(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
    }

private:
    Contacts& contacts;
};

}  // namespace

Physics::Physics()
    : listener(std::make_unique<CollisionListener>(contacts)), world(std::make_unique<b2World>(b2Vec2(0, -kGravity))) {
    world->SetContactListener(listener.get());
}

Physics::~Physics() = default;

void Physics::Advance(float seconds) {
    if (seconds <= 0) return;
    unspentTime += seconds;
    const int steps = static_cast<int>((unspentTime + kTimeTolerance) / kStep);
    unspentTime -= steps * kStep;

    // Without a rigid body there is nothing to simulate, and one look at the triggers is enough.
    if (std::ranges::none_of(bodies, [](const auto& body) { return body->rigidbody; })) return contacts.Deliver();
    for (int step = 0; step < steps; ++step) Step();
}

void Physics::Add(Collider& collider) {
    BodyOf(collider.node).colliders.push_back(&collider);
    contacts.Add(collider);
}

void Physics::Remove(Collider& collider) {
    BodyOf(collider.node).Remove(collider);
    DropEmptyBodies();
    disturbed = true;
    contacts.Remove(collider);
}

void Physics::Add(Rigidbody& rigidbody) {
    BodyOf(rigidbody.node).rigidbody = &rigidbody;
}

void Physics::Remove(Rigidbody& rigidbody) {
    BodyOf(rigidbody.node).rigidbody = nullptr;
    DropEmptyBodies();
}

Body& Physics::BodyOf(Node& node) {
    const auto found = std::ranges::find(bodies, &node, [](const auto& body) { return &body->node; });
    return found != bodies.end() ? **found : *bodies.emplace_back(std::make_unique<Body>(*world, node));
}

void Physics::DropEmptyBodies() {
    std::erase_if(bodies, [](const auto& body) { return !body->rigidbody && body->colliders.empty(); });
}

// The nodes are read before every step, because the handlers of the last one may have changed them.
void Physics::Step() {
    for (const auto& body : bodies) disturbed |= body->ReadNode();
    if (std::exchange(disturbed, false)) {
        for (const auto& body : bodies) body->Wake();
    }
    world->Step(kStep, kVelocityIterations, kPositionIterations);
    for (const auto& body : bodies) body->WriteNode();
    contacts.Deliver();
}

}  // namespace pup
