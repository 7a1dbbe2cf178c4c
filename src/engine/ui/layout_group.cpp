/*
 * Measure gathers the active children into a table and takes column widths and row heights from
 * their present sizes. PreferredSize reads its total, and Arrange walks the same table from the
 * upper left to place each child. The column count from ColumnsFor is what tells a row, a column
 * and a grid apart.
 */
#include "engine/ui/layout_group.h"

#include <numeric>

#include "engine/scene/node.h"

namespace pup {
namespace {

float Total(const std::vector<float>& lengths, float gap) {
    // The gaps are the starting value: 10, 20 and 30 with a gap of 5 make 70. Empty is caught
    // first because the unsigned size() - 1 would wrap around.
    return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), gap * (lengths.size() - 1));
}

}  // namespace

// Each column is as wide, and each row as high, as its largest child.
struct LayoutGroup::Table {
    std::vector<Node*> children;
    std::vector<float> widths;
    std::vector<float> heights;
    Vec2 size{0, 0};
};

Vec2 LayoutGroup::PreferredSize() const {
    return Measure().size + 2.0f * padding;
}

void LayoutGroup::Arrange() {
    const Table table = Measure();
    const Rect rect = node.LocalRect();
    const Vec2 lowerLeft = rect.min + padding + alignment * (rect.Size() - 2.0f * padding - table.size);
    Vec2 upperLeft = lowerLeft + Vec2{0, table.size.y};
    for (size_t index = 0; index < table.children.size(); ++index) {
        const size_t column = index % table.widths.size();
        const Vec2 cell{table.widths[column], table.heights[index / table.widths.size()]};
        Node& child = *table.children[index];
        // Taking off the local minimum puts the child's lower left corner, not its origin, at the
        // aligned spot: 60 wide in a cell of 100 at 0.5, it starts 20 in.
        child.SetLocalPosition(upperLeft - Vec2{0, cell.y} + alignment * (cell - child.RectSize()) -
                               child.LocalRect().min);
        upperLeft.x += cell.x + spacing.x;
        if (column + 1 == table.widths.size()) upperLeft = {lowerLeft.x, upperLeft.y - cell.y - spacing.y};
    }
}

LayoutGroup::Table LayoutGroup::Measure() const {
    Table table;
    for (const auto& child : node.Children()) {
        if (child->IsActive()) table.children.push_back(child.get());
    }
    const size_t count = table.children.size();
    // At least one even without children, since the code divides by it.
    const size_t columns = std::max<size_t>(1, ColumnsFor(count));
    table.widths.resize(columns);
    // Rounds up: 5 children in 2 columns need 3 rows.
    table.heights.resize((count + columns - 1) / columns);
    for (size_t index = 0; index < count; ++index) {
        const Vec2 size = table.children[index]->RectSize();
        table.widths[index % columns] = std::max(table.widths[index % columns], size.x);
        table.heights[index / columns] = std::max(table.heights[index / columns], size.y);
    }
    table.size = {Total(table.widths, spacing.x), Total(table.heights, spacing.y)};
    return table;
}

}  // namespace pup
