#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace pup {

// What the bot's finger aims at: a node, a component's node, any active node of a name, or a place.
// The conversions are implicit so that a play reads `bot.Tap("Claim")` or `bot.Drag(food, dog.mouth)`.
class Target {
public:
    // "Name", or "Ancestor/Name" where the name alone would match too much.
    Target(std::string path);
    Target(const char* path) : Target(std::string(path)) {}
    Target(const Node& node);
    Target(const Component& component) : Target(component.node) {}
    template <class T>
    Target(const Ref<T>& object) : Target(*object) {}

    // From the top left of the screen.
    static Target Pixel(Vec2 pixel);
    static Target WorldPoint(Vec2 point);

    // The active nodes that it stands for now, in tree order.
    std::vector<const Node*> Nodes() const;
    // The pixel at its middle. Empty while there is no such active node.
    std::optional<Vec2> Place() const;
    // A pixel where a press would reach it now. A place can always be pressed.
    std::optional<Vec2> PressPoint() const;
    const std::string& Name() const { return name; }

private:
    std::string name;
    std::optional<Ref<const Node>> node;
    std::function<Vec2()> place;
};

}  // namespace pup
