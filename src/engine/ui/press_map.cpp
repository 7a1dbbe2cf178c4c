/*
 * The constructor walks the active nodes once and sorts the targets it finds front to back; the
 * queries then go through that list. Membership and order are therefore fixed at construction,
 * while coverage and clipping are tested as each question is asked. At is the basis: PointOn tries
 * it at points spread over a target, and Pressables asks PointOn for each target that answers
 * presses.
 */
#include "engine/ui/press_map.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_group.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"

namespace pup {
namespace {

bool Catches(const PressTarget& target, Vec2 worldPoint) {
    return target.Covers(worldPoint) && !IsClippedAt(target.node, worldPoint);
}

// A grid over a rectangle, in fractions of its size around its centre, the nearest to the centre first.
std::vector<Vec2> MakeProbes() {
    constexpr int kEachSide = 5;
    std::vector<Vec2> probes;
    for (int row = -kEachSide; row <= kEachSide; ++row) {
        for (int column = -kEachSide; column <= kEachSide; ++column) {
            // Dividing by 11 keeps the outermost probes at 5/11 from the centre, short of the edge
            // at 1/2.
            probes.push_back(Vec2(column, row) / (2.0f * kEachSide + 1));
        }
    }
    std::ranges::stable_sort(probes, {}, Length);
    return probes;
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

}  // namespace

PressMap::PressMap() {
    Collect(World::Get().Root());
    std::ranges::stable_sort(entries, {}, &Entry::order);
    // Collect meets parents before children, and among equals the later one must come first. With
    // A and B at order 0 and C at 1, the sort gives A, B, C and this C, B, A; a stable descending
    // sort would leave A before B.
    std::ranges::reverse(entries);
}

PressMap::Hit PressMap::At(Vec2 screen) const {
    const Vec2 point = View::Main().ScreenToWorld(screen);
    Hit hit;
    for (const Entry& entry : entries) {
        if (!Catches(*entry.target, point)) continue;
        hit.widget = dynamic_cast<Widget*>(entry.target);
        if (hit.widget) break;
        // The foremost collider is kept, but the search goes on, since a widget farther back takes
        // the press too.
        if (!hit.collider) hit.collider = dynamic_cast<Collider*>(entry.target);
    }
    return hit;
}

bool PressMap::IsHidden(const Widget& widget, Vec2 screen) const {
    const Vec2 point = View::Main().ScreenToWorld(screen);
    for (const Entry& entry : entries) {
        // Its own coverage is not tested, so it may have moved off the point.
        if (entry.target == &widget) return false;
        if (dynamic_cast<Widget*>(entry.target) && Catches(*entry.target, point)) break;
    }
    // Also the answer for a widget that is not in the map at all.
    return true;
}

std::optional<Vec2> PressMap::PointOn(const PressTarget& target) const {
    static const std::vector<Vec2> probes = MakeProbes();
    const View view = View::Main();
    const Rect visible = Rect::Around(view.centre, 2.0f * view.HalfSize());
    const Rect bounds = target.WorldBounds();
    // Rectangles that lie apart would give an intersection whose min is beyond its max.
    if (!bounds.Overlaps(visible)) return std::nullopt;
    const Rect area = Intersection(bounds, visible);
    for (const Vec2 probe : probes) {
        const Vec2 screen = view.WorldToScreen(area.Centre() + probe * area.Size());
        const Hit hit = At(screen);
        // If something in front takes this probe, the next nearest to the middle is tried.
        if (hit.widget == &target || hit.collider == &target) return screen;
    }
    return std::nullopt;
}

std::optional<Vec2> PressMap::PointOn(const Node& node) const {
    for (const Entry& entry : entries) {
        if (&entry.target->node != &node || !entry.target->AnswersPresses()) continue;
        // A node may carry several targets, so one that cannot be reached does not end the search.
        if (const auto point = PointOn(*entry.target)) return point;
    }
    return std::nullopt;
}

std::vector<PressMap::Pressable> PressMap::Pressables() const {
    std::vector<Pressable> pressables;
    for (const Entry& entry : entries) {
        if (!entry.target->AnswersPresses()) continue;
        if (const auto point = PointOn(*entry.target)) pressables.push_back({entry.target, *point});
    }
    return pressables;
}

void PressMap::Collect(const Node& node) {
    // An inactive node shuts out everything below it.
    if (!node.IsActive()) return;
    for (const auto& component : node.Components()) {
        auto* target = dynamic_cast<PressTarget*>(component.get());
        if (target && target->CatchesPresses()) entries.push_back({target, target->PressOrder()});
    }
    for (const auto& child : node.Children()) Collect(*child);
}

}  // namespace pup
