// What the bot sees of the running game. Pixels count from the top left.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace pup {
class Node;
}

namespace pup::sight {

struct Pressable {
    const Node* node;
    Vec2 pixel;
};

Vec2 Size();
Vec2 PixelOf(Vec2 worldPoint);
// The middle of the node's collider, or else of its rectangle.
Vec2 MiddleOf(const Node& node);

// In tree order.
std::vector<const Node*> ActiveNodes(const std::function<bool(const Node&)>& wanted);
// A pixel where a press would reach the node, or a widget or collider below it, as near its middle as can be.
std::optional<Vec2> PressPoint(const Node& node);
// Whether a press there would land on a widget on or below the node, be it one that does nothing.
bool Reaches(Vec2 pixel, const Node& node);
std::vector<Pressable> Pressables();
std::vector<std::string> VisibleTexts();
bool ShowsText(std::string_view part);

// The scene's name, what can be pressed and where, and the visible texts, one to a line.
std::string Describe();

}  // namespace pup::sight
