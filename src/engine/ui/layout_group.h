// Puts its node's active children in a row, a column or a grid, by their sizes. It never resizes them.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/ui/layout.h"

namespace pup {

class LayoutGroup : public Layout {
public:
    // Between neighbours, and between the children and each side of the node.
    Vec2 spacing{0, 0};
    Vec2 padding{0, 0};
    // Where the children gather in the spare room: (0, 1) is the upper left.
    Vec2 alignment{0.5f, 0.5f};

    // The size that just holds the children and the padding.
    Vec2 PreferredSize() const;
    void Arrange() override;

protected:
    virtual size_t ColumnsFor(size_t children) const = 0;

private:
    struct Table;

    Table Measure() const;
};

class HorizontalLayout : public LayoutGroup {
protected:
    size_t ColumnsFor(size_t children) const override { return children; }
};

class VerticalLayout : public LayoutGroup {
protected:
    size_t ColumnsFor(size_t) const override { return 1; }
};

// Fills its rows from the upper left.
class GridLayout : public LayoutGroup {
public:
    size_t columns = 2;

protected:
    size_t ColumnsFor(size_t children) const override { return std::min(columns, children); }
};

}  // namespace pup
