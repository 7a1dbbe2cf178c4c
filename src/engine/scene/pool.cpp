#include "engine/scene/pool.h"

#include "engine/scene/world.h"

namespace pup {
namespace {

// Marks a node as the pool's and remembers how it was made.
class Pooled : public Component {
public:
    std::string path;
    Placement placement;
    bool spawned = true;
};

Node& ChildNamed(Node& parent, const std::string& name) {
    for (const auto& child : parent.Children()) {
        if (child->name == name) return *child;
    }
    Node& added = parent.AddChild(name);
    added.Hide();
    return added;
}

// The idle copies of a template are kept in the scene, so they end with it.
Node& Stock(const std::string& path) {
    return ChildNamed(ChildNamed(World::Get().SceneRoot(), "Pool"), path);
}

Node& MakeCopy(const Template& source, Node& parent) {
    Node& node = source.build(parent);
    auto& pooled = node.Add<Pooled>();
    pooled.path = source.path;
    pooled.placement = node;
    node.Show();
    node.Wake();
    return node;
}

}  // namespace

Node& Spawn(const Template& source, Node& parent) {
    const auto& idle = Stock(source.path).Children();
    if (idle.empty()) return MakeCopy(source, parent);
    // The longest idle goes first: whatever still moved it has most likely ended.
    Node& node = *idle.front();
    Pooled& pooled = *node.Get<Pooled>();
    pooled.spawned = true;
    static_cast<Placement&>(node) = pooled.placement;
    node.Hide();
    node.SetParent(parent);
    node.Show();
    return node;
}

Node& Spawn(std::string_view templatePath, Node& parent) {
    return Spawn(Templates::Get().At(templatePath), parent);
}

void ReturnToPool(Node& node) {
    Pooled* pooled = node.Get<Pooled>();
    if (!pooled) return node.Destroy();
    if (!std::exchange(pooled->spawned, false)) return;
    node.Hide();
    node.SetParent(Stock(pooled->path));
}

}  // namespace pup
