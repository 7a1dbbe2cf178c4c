/*
 * Keeps a Box2D body in step with its node. Before a world step, ReadNode takes the body's type,
 * place, fixtures and speeds from the node, its colliders and its rigidbody; after it, WriteNode
 * copies the simulated place and speeds back. Both compare with what was last agreed, so an
 * untouched body keeps its contacts and can fall asleep. Fixtures come from the colliders' convex
 * figures, which WithShapes turns into circles, polygons or edges.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include <utility>

#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"

namespace pup {
namespace {

// Box2D's tolerances are fixed lengths, so a pile shrunk below this part of its full size would fall through itself.
constexpr float kSmallestScale = 0.3f;
// Box2D refuses shapes about as thin as its tolerance.
constexpr float kThinnest = 2 * b2_linearSlop;

b2Vec2 ToBox(Vec2 vector) {
    return {vector.x, vector.y};
}

Vec2 FromBox(b2Vec2 vector) {
    return {vector.x, vector.y};
}

// Four times the area over the perimeter: the side of a square, the diameter of a circle.
float Thickness(const Figure& polygon) {
    // For a square of side 2, twice the area is 8 and the perimeter is 8, so the result is 2 * 8 /
    // 8 = 2.
    float twiceArea = 0;
    float perimeter = 0;
    for (int index = 0; index < polygon.count; ++index) {
        const Vec2 from = polygon.corners[index];
        const Vec2 to = polygon.corners[(index + 1) % polygon.count];
        twiceArea += b2Cross(ToBox(from), ToBox(to));
        perimeter += Distance(from, to);
    }
    return perimeter > 0 ? 2 * std::abs(twiceArea) / perimeter : 0;
}

template <class Use>
void WithPolygon(const Figure& figure, Use use) {
    // A polygon too thin for Box2D yields no shape, and so stops nothing.
    if (Thickness(figure) < 2 * kThinnest) return;
    std::array<b2Vec2, Figure::kMostCorners> vertices;
    std::ranges::transform(figure.corners, vertices.begin(), ToBox);
    b2PolygonShape polygon;
    polygon.Set(vertices.data(), figure.count);
    use(polygon);
}

// Hands `use` each of the Box2D shapes that make up the figure.
template <class Use>
void WithShapes(const Figure& figure, Use use) {
    if (figure.count > 2) return WithPolygon(figure, use);
    // A capsule becomes a circle at each end with a rectangle between them. With a single corner,
    // both ends coincide below and only the circle is made.
    for (int index = 0; index < figure.count && figure.radius > 0; ++index) {
        b2CircleShape circle;
        circle.m_p = ToBox(figure.corners[index]);
        circle.m_radius = figure.radius;
        use(circle);
    }
    const Vec2 from = figure.corners[0];
    const Vec2 to = figure.corners[figure.count - 1];
    if (Distance(from, to) < kThinnest) return;
    if (figure.radius > 0) {
        // The segment turned by a quarter and cut to the radius. From (0, 0) to (4, 0) with a
        // radius of 1 it is (0, 1), so the corners run (0, -1), (4, -1), (4, 1), (0, 1).
        const Vec2 side = Vec2{from.y - to.y, to.x - from.x} * figure.radius / Distance(from, to);
        return WithPolygon(Figure({from - side, to - side, to + side, from + side}), use);
    }
    b2EdgeShape edge;
    edge.SetTwoSided(ToBox(from), ToBox(to));
    use(edge);
}

}  // namespace

Body::Body(b2World& world, Node& node) : node(node), scale(node.WorldScale()) {
    // The default is a static body at the origin, which agrees with the initial `position` and
    // `rotation`.
    const b2BodyDef definition;
    body = world.CreateBody(&definition);
}

Body::~Body() {
    body->GetWorld()->DestroyBody(body);
}

bool Body::ReadNode() {
    const Vec2 newScale = node.WorldScale();
    body->SetType(rigidbody && !HoldsStill(newScale) ? b2_dynamicBody : b2_staticBody);
    // HoldsStill compares with the old scale, so it is replaced only now, and before Reshape,
    // which measures the colliders by it.
    scale = newScale;
    const bool moved = FollowNode();
    const bool reshaped = Reshape();
    // Turning static clears the speeds in Box2D, but the rigidbody keeps its own, and they are set
    // again here once the body is dynamic.
    if (body->GetType() == b2_dynamicBody) ReadRigidbody();
    return reshaped || (moved && !solids.empty());
}

void Body::WriteNode() {
    if (body->GetType() != b2_dynamicBody) return;
    // The step in which a body falls asleep has still moved it.
    const bool wasSleeping = std::exchange(rigidbody->sleeping, !body->IsAwake());
    if (wasSleeping && rigidbody->sleeping) return;
    rigidbody->velocity = FromBox(body->GetLinearVelocity());
    rigidbody->angularVelocity = Degrees(body->GetAngularVelocity());
    if (!rigidbody->pinned) node.SetWorldPosition(FromBox(body->GetPosition()));
    // The node's world rotation less its own is what its parents add. Taking that from the body's
    // angle leaves the local rotation.
    const float turned = node.rotation + Degrees(body->GetAngle()) - node.WorldRotation();
    // Wraps the angle to a single turn: for -30 the floor is -1, which gives 330.
    node.rotation = turned - 360 * std::floor(turned / 360);
    // Read back from the node rather than the body, so that rounding on the way does not look like
    // a move to FollowNode.
    position = node.WorldPosition();
    rotation = node.WorldRotation();
}

void Body::Wake() {
    body->SetAwake(true);
}

void Body::Remove(Collider& collider) {
    std::erase(colliders, &collider);
    // Drops the fixtures of every collider on the body; the next Reshape finds the difference and
    // rebuilds those that remain.
    SetSolids({});
}

bool Body::HoldsStill(Vec2 newScale) {
    // Expects a rigidbody, which ReadNode has checked. An unpinned one rests while its scale is
    // changing or small: if its largest scale was 2, the limit is 0.6, so it holds still at 0.5
    // and can move at 0.7.
    if (rigidbody->pinned) return false;
    const float size = std::min(std::abs(newScale.x), std::abs(newScale.y));
    rigidbody->largestScale = std::max(rigidbody->largestScale, size);
    return newScale != scale || size <= kSmallestScale * rigidbody->largestScale;
}

bool Body::Reshape() {
    std::vector<Solid> wanted;
    for (Collider* collider : colliders) {
        // Triggers are left to Contacts, and a pinned rigidbody gets no fixtures at all.
        if (collider->isTrigger || (rigidbody && rigidbody->pinned)) continue;
        wanted.push_back({collider, {}, node.layer, collider->meets, collider->friction, collider->bounciness});
        // Only the scale goes into the figures. Place and rotation belong to the body's transform,
        // so moving a node does not rebuild its fixtures.
        collider->GetFigures(Affine::Of({0, 0}, 0, scale), wanted.back().figures);
    }
    // Rebuilding equal fixtures would break their contacts and begin them anew, and each would be
    // reported as a fresh collision.
    if (wanted == solids) return false;
    SetSolids(std::move(wanted));
    return true;
}

void Body::SetSolids(std::vector<Solid> wanted) {
    while (b2Fixture* fixture = body->GetFixtureList()) body->DestroyFixture(fixture);
    solids = std::move(wanted);
    for (const Solid& solid : solids) AddFixtures(solid);
}

void Body::AddFixtures(const Solid& solid) {
    b2FixtureDef definition;
    // The collision listener finds its way from a fixture back to the collider through this
    // pointer.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(solid.collider);
    definition.density = 1;
    definition.friction = solid.friction;
    definition.restitution = solid.bounciness;
    definition.filter.categoryBits = LayerBit(solid.layer);
    definition.filter.maskBits = solid.meets;
    for (const Figure& figure : solid.figures) {
        WithShapes(figure, [&](const b2Shape& shape) {
            // The fixture clones its shape, so the pointer is only needed for this call.
            b2FixtureDef ofShape = definition;
            ofShape.shape = &shape;
            body->CreateFixture(&ofShape);
        });
    }
}

bool Body::FollowNode() {
    const Vec2 newPosition = node.WorldPosition();
    const float newRotation = node.WorldRotation();
    if (newPosition == position && newRotation == rotation) return false;
    position = newPosition;
    rotation = newRotation;
    body->SetTransform(ToBox(position), Radians(rotation));
    return true;
}

void Body::ReadRigidbody() {
    const float gravityScale = rigidbody->pinned ? 0 : rigidbody->gravityScale;
    // Box2D does not wake a body for a new gravity scale, so a sleeping one would otherwise hang
    // where it is.
    if (gravityScale != body->GetGravityScale()) Wake();
    body->SetGravityScale(gravityScale);
    body->SetLinearDamping(rigidbody->linearDamping);
    body->SetAngularDamping(rigidbody->angularDamping);
    // Setting a speed restarts the wait for sleep, so only a new one is set.
    if (rigidbody->velocity != FromBox(body->GetLinearVelocity())) body->SetLinearVelocity(ToBox(rigidbody->velocity));
    // Compared in degrees, as WriteNode stored it, so that the conversion does not pass for a
    // change.
    if (rigidbody->angularVelocity != Degrees(body->GetAngularVelocity())) {
        body->SetAngularVelocity(Radians(rigidbody->angularVelocity));
    }
}

}  // namespace pup
