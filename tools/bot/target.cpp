/*
 * Resolves what the finger aims at, anew on each call, so a target made before its node appears
 * works once it does. A stored `place` function takes precedence, then a held node, and otherwise
 * the name is matched against the active nodes.
 */
#include "bot/target.h"

#include <fmt/core.h>

#include "bot/sight.h"

namespace pup {
namespace {

bool MatchesPath(const Node& node, std::string_view path) {
    if (node.name == path) return true;
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || node.name != path.substr(slash + 1)) return false;
    // The ancestor need not be the direct parent: "Panel/Claim" matches a Claim anywhere below a
    // Panel. For "A/B/C", each B above is tried until one has an A over it.
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (MatchesPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

Target::Target(std::string path) : name(std::move(path)) {}

Target::Target(const Node& node) : name(node.name), node(node) {}

Target Target::Pixel(Vec2 pixel) {
    Target target(fmt::format("{},{}", pixel.x, pixel.y));
    target.place = [pixel] { return pixel; };
    return target;
}

Target Target::WorldPoint(Vec2 point) {
    Target target(fmt::format("the world's {},{}", point.x, point.y));
    // The conversion runs at each use, so the pixel follows the camera.
    target.place = [point] { return sight::PixelOf(point); };
    return target;
}

std::vector<const Node*> Target::Nodes() const {
    if (place) return {};
    if (!node) return sight::ActiveNodes([this](const Node& candidate) { return MatchesPath(candidate, name); });
    if (*node && (*node)->IsActiveInHierarchy()) return {node->Get()};
    return {};
}

std::optional<Vec2> Target::Place() const {
    if (place) return place();
    const std::vector<const Node*> nodes = Nodes();
    if (nodes.empty()) return std::nullopt;
    return sight::MiddleOf(*nodes.front());
}

std::optional<Vec2> Target::PressPoint() const {
    if (place) return place();
    for (const Node* candidate : Nodes()) {
        // Unlike `Place`, which takes the first node, this goes on to later matches when one
        // cannot be pressed.
        if (const auto pixel = sight::PressPoint(*candidate)) return pixel;
    }
    return std::nullopt;
}

}  // namespace pup
