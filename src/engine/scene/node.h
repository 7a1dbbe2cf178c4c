// A named place in the one tree that holds the world and the UI. It owns its children and its components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace pup {

// Where a node stands in its parent and, for UI, the rectangle it spans. With the default size of nothing, the
// anchors and the pivot have no effect and `position` is a plain local position.
struct Placement {
    // From the anchor point to the pivot, in the parent's units.
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    // Added to the part of the parent's rectangle that lies between the anchors.
    Vec2 size{0, 0};
    // Fractions of the node's own rectangle, and of the parent's; (0, 0) is the lower left.
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
};

class Node final : public Object, public Placement {
public:
    std::string name;
    std::string tag;
    int layer = 0;
    // This node and those below it keep real time whatever the time scale, as a dialog over a paused game must.
    bool ignoresTimeScale = false;

    // The tree.
    Node& AddChild(std::string childName, Vec2 at = {0, 0});
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    // The first descendant of that name, depth first, active or not.
    Node* Find(std::string_view descendantName) const;
    bool IsUnder(const Node& ancestor) const;
    // Becomes the last child of `newParent`, keeping its placement.
    void SetParent(Node& newParent);
    // The same, keeping its position, rotation and scale in the world.
    void SetParentInPlace(Node& newParent);
    void MakeFirstChild();
    void MakeLastChild();

    // Runs the due hooks of the components added to this node and those below it. Scenes and templates are woken when
    // they are built; anything else by this call or, failing that, before the next `Update`.
    void Wake();
    // Runs the `Disabled` hooks and empties every Ref at once. The memory stays until the frame ends.
    void Destroy();

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool activate);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // Components.
    template <std::derived_from<Component> T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        Component::host = this;
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    // On this node or the nearest above it.
    template <class T>
    T* GetAbove() const {
        T* own = Get<T>();
        return own || !parent ? own : parent->GetAbove<T>();
    }
    // On this node and below it, in tree order, active or not.
    template <class T>
    std::vector<T*> GetAllBelow() const {
        std::vector<T*> matches;
        for (Component* component : ComponentsBelow()) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T* GetBelow() const {
        const std::vector<T*> matches = GetAllBelow<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    // Space.
    void SetAnchor(Vec2 fraction) { anchorMin = anchorMax = fraction; }
    // Covers the parent's rectangle, less a margin on each side.
    void Stretch(Vec2 margin = {0, 0});
    Vec2 RectSize() const;
    // The node's rectangle around its pivot.
    Rect LocalRect() const;
    // From the parent's pivot to this node's.
    Vec2 LocalPosition() const { return AnchorPoint() + position; }
    void SetLocalPosition(Vec2 local) { position = local - AnchorPoint(); }
    Affine LocalTransform() const { return Affine::Of(LocalPosition(), rotation, scale); }
    Affine WorldTransform() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);
    float WorldRotation() const;
    Vec2 WorldScale() const;
    void SetScale(float uniform) { scale = {uniform, uniform}; }

    // The frame's duration in the time that this node keeps.
    float DeltaTime() const;

private:
    friend class World;

    explicit Node(std::string name) : name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    std::vector<Component*> ComponentsBelow() const;
    void CollectComponents(std::vector<Component*>& into) const;
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void ExpireAll();
    Vec2 AnchorPoint() const;

    Node* parent = nullptr;
    bool active = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace pup
