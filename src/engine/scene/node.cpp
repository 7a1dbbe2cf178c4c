/*
 * Keeps the tree of nodes, their placement and the order of their hooks. World positions,
 * rotations and scales are worked out by climbing the parents at each call, whereas
 * activeInHierarchy is stored, so a change of parent or active flag must be followed by
 * UpdateActivity. That gathers the affected components before it runs their hooks, as Wake does.
 * Destroyed nodes pass to World instead of being freed on the spot, since gathered pointers may
 * still lead to them.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace pup {

Node& Node::AddChild(std::string childName, Vec2 at) {
    Node& child = *children.emplace_back(new Node(std::move(childName)));
    child.parent = this;
    child.position = at;
    // Set directly, since a new node has no components whose hooks could be due.
    child.activeInHierarchy = activeInHierarchy;
    return child;
}

Node* Node::Find(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (Node* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const {
    return parent && (parent == &ancestor || parent->IsUnder(ancestor));
}

void Node::SetParent(Node& newParent) {
    if (&newParent == this || newParent.IsUnder(*this)) throw std::logic_error(name + " cannot go under itself");
    if (destroyed) return;
    newParent.children.push_back(Detach());
    parent = &newParent;
    UpdateActivity();
}

void Node::SetParentInPlace(Node& newParent) {
    if (destroyed) return;
    const Vec2 worldPosition = WorldPosition();
    const Vec2 parentScale = newParent.WorldScale();
    rotation = WorldRotation() - newParent.WorldRotation();
    // A world scale of 3 under a parent at 2 becomes 1.5. A parent scale of zero on either axis
    // leaves the scale as it was.
    if (parentScale.x != 0 && parentScale.y != 0) scale = WorldScale() / parentScale;
    // The hooks that the move sets off must already see the node in its place.
    Node& oldParent = *std::exchange(parent, &newParent);
    // Reckons from the anchor point in the new parent, hence the switch for this one call.
    // SetParent needs the old parent back to detach from it.
    SetWorldPosition(worldPosition);
    parent = &oldParent;
    SetParent(newParent);
}

void Node::MakeFirstChild() {
    if (!parent) return;
    // Detached in a statement of its own, as the erase would invalidate an iterator taken from
    // begin earlier.
    std::unique_ptr<Node> self = Detach();
    parent->children.insert(parent->children.begin(), std::move(self));
}

void Node::MakeLastChild() {
    if (parent) parent->children.push_back(Detach());
}

void Node::Wake() {
    const std::vector<Component*> below = ComponentsBelow();
    // All are marked first, so that a hook can already set off the hooks of another component in
    // the subtree.
    for (Component* component : below) component->woken = true;
    for (Component* component : below) component->RunDueHooks();
}

void Node::Destroy() {
    if (destroyed) return;
    destroyed = true;
    // The Disabled hooks run while the node is still in the tree and has not expired; only then
    // does it leave.
    UpdateActivity();
    ExpireAll();
    World::Get().Bury(Detach());
    parent = nullptr;
}

void Node::SetActive(bool activate) {
    if (active == activate) return;
    active = activate;
    UpdateActivity();
}

void Node::Stretch(Vec2 margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    position = {0, 0};
    // In a parent 200 wide, a margin of 10 gives a size of -20, and RectSize makes that 200 - 20 =
    // 180.
    size = -2.0f * margin;
}

Vec2 Node::RectSize() const {
    if (anchorMin == anchorMax || !parent) return size;
    return size + (anchorMax - anchorMin) * parent->RectSize();
}

Rect Node::LocalRect() const {
    const Vec2 extent = RectSize();
    return {-pivot * extent, (1.0f - pivot) * extent};
}

Affine Node::WorldTransform() const {
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const {
    return parent ? parent->WorldTransform() * LocalPosition() : position;
}

void Node::SetWorldPosition(Vec2 world) {
    // Under a parent collapsed to a line or a point the inverse is all zero, and the node lands on
    // the parent's pivot.
    SetLocalPosition(parent ? parent->WorldTransform().Inverse() * world : world);
}

float Node::WorldRotation() const {
    return parent ? parent->WorldRotation() + rotation : rotation;
}

Vec2 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

float Node::DeltaTime() const {
    const World& world = World::Get();
    if (world.timeScale == 1) return world.RealDeltaTime();
    for (const Node* above = this; above; above = above->parent) {
        if (above->ignoresTimeScale) return world.RealDeltaTime();
    }
    return world.DeltaTime();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    World::Get().WakeLater(*component);
    return *components.emplace_back(std::move(component));
}

// Leaves `parent` as it is, for the caller to change.
std::unique_ptr<Node> Node::Detach() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

std::vector<Component*> Node::ComponentsBelow() const {
    std::vector<Component*> below;
    CollectComponents(below);
    return below;
}

void Node::CollectComponents(std::vector<Component*>& into) const {
    for (const auto& component : components) into.push_back(component.get());
    for (const auto& child : children) child->CollectComponents(into);
}

// The whole subtree changes before the first hook runs, and hooks may change the tree as they like.
void Node::UpdateActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->RunDueHooks();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool shouldBeActive = active && !destroyed && (!parent || parent->activeInHierarchy);
    // An unchanged node ends the descent, because those below depend only on it and on their own
    // flags.
    if (shouldBeActive == activeInHierarchy) return;
    activeInHierarchy = shouldBeActive;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->SpreadActivity(affected);
}

void Node::ExpireAll() {
    // Marks the descendants too, so that a later Destroy on one of them returns at once.
    destroyed = true;
    Expire();
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireAll();
}

Vec2 Node::AnchorPoint() const {
    if (!parent) return {0, 0};
    const Vec2 fromParentPivot = anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot;
    // Anchors at 1 in a parent 400 wide with its pivot at 0.5 give (1 - 0.5) * 400 = 200. With
    // default anchors and pivots the fraction is zero, which spares the climb in RectSize.
    return fromParentPivot == Vec2{0, 0} ? fromParentPivot : fromParentPivot * parent->RectSize();
}

}  // namespace pup
