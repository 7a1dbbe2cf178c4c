/*
 * Answers questions about the running game by walking the world's tree or building a fresh
 * `PressMap` for each query, and keeps nothing between calls. Node positions go from world to
 * screen and are then flipped into the bot's pixels, while pixels handed in are flipped back
 * before the press map sees them. `Describe` joins the pressable nodes and the visible texts into
 * one report.
 */
#include "bot/sight.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_group.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/pointer.h"
#include "engine/ui/press_map.h"
#include "engine/ui/widget.h"

namespace pup::sight {
namespace {

// An inactive node cuts off its whole subtree. A parent is added before its children, which gives
// the tree order that `Target` relies on when it takes the first match.
void CollectActive(const Node& node, const std::function<bool(const Node&)>& wanted, std::vector<const Node*>& into) {
    if (!node.IsActiveInHierarchy()) return;
    if (wanted(node)) into.push_back(&node);
    for (const auto& child : node.Children()) CollectActive(*child, wanted, into);
}

// One group at zero alpha anywhere up the tree is enough: a group at 0.5 inside a group at 0 is
// faded out.
bool IsFadedOut(const Node& node) {
    const auto* group = node.Get<DrawGroup>();
    return (group && group->alpha <= 0) || (node.Parent() && IsFadedOut(*node.Parent()));
}

bool IsVisible(const Text& text) {
    const Affine transform = text.node.WorldTransform();
    const Vec2 middle = transform * text.node.LocalRect().Centre();
    // Being on screen and unclipped is judged by the middle alone, so a text with just an edge in
    // view does not count. A zero determinant means that it is scaled flat and covers no area.
    return text.IsRunning() && !text.text.empty() && text.color.a > 0 && !IsFadedOut(text.node) &&
           transform.Determinant() != 0 && Rect{{0, 0}, Size()}.Contains(PixelOf(middle)) &&
           !IsClippedAt(text.node, middle);
}

}  // namespace

Vec2 Size() {
    return Screen::Get().Size();
}

Vec2 PixelOf(Vec2 worldPoint) {
    return Pointer::Flip(View::Main().WorldToScreen(worldPoint));
}

Vec2 MiddleOf(const Node& node) {
    if (const auto* collider = node.Get<Collider>()) return PixelOf(collider->WorldBounds().Centre());
    return PixelOf(node.WorldTransform() * node.LocalRect().Centre());
}

std::vector<const Node*> ActiveNodes(const std::function<bool(const Node&)>& wanted) {
    std::vector<const Node*> nodes;
    CollectActive(World::Get().Root(), wanted, nodes);
    return nodes;
}

std::optional<Vec2> PressPoint(const Node& node) {
    // One map serves the whole search. The first target below the node that answers presses and
    // has a free point wins, and a fully covered one is passed over.
    const PressMap map;
    for (const PressTarget* target : node.GetAllBelow<PressTarget>()) {
        if (!target->AnswersPresses()) continue;
        if (const auto point = map.PointOn(*target)) return Pointer::Flip(*point);
    }
    return std::nullopt;
}

bool Reaches(Vec2 pixel, const Node& node) {
    const Widget* widget = PressMap().At(Pointer::Flip(pixel)).widget;
    // The widget hit must be the node or lie under it. Hitting a widget on the node's parent gives
    // false, as does hitting none.
    return widget && (&widget->node == &node || widget->node.IsUnder(node));
}

std::vector<Pressable> Pressables() {
    std::vector<Pressable> pressables;
    for (const auto& [target, point] : PressMap().Pressables()) {
        pressables.push_back({&target->node, Pointer::Flip(point)});
    }
    return pressables;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Text* text : World::Get().Root().GetAllBelow<Text>()) {
        if (IsVisible(*text)) texts.push_back(text->PlainText());
    }
    return texts;
}

bool ShowsText(std::string_view part) {
    // The part must lie within a single text, as two neighbouring texts are not joined.
    return std::ranges::any_of(VisibleTexts(), [part](const auto& text) { return text.find(part) != text.npos; });
}

std::string Describe() {
    std::string lines = "scene " + Scenes::Get().ActiveName();
    for (const auto& [node, pixel] : Pressables()) {
        // The line break goes before each entry, so the report ends without one and the caller
        // adds its own.
        lines += fmt::format("\npress {} at {:.0f},{:.0f}", node->name, pixel.x, pixel.y);
    }
    for (std::string& text : VisibleTexts()) {
        // A text of several lines is flattened to keep the report at one entry to a line.
        std::ranges::replace(text, '\n', ' ');
        lines += fmt::format("\ntext \"{}\"", text);
    }
    return lines;
}

}  // namespace pup::sight
