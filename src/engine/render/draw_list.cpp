/*
 * Groups quads of one state into batches without breaking the painting order. Each batch notes
 * which cells of a coarse screen grid it touches, and a quad joins an earlier batch of its state
 * unless a batch in between touches its cells. `Reset` has to come first, as it sets the scale of
 * the grid.
 */
#include "engine/render/draw_list.h"

#include <glm/common.hpp>
#include <limits>

namespace pup {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
// Inside out, so that the first extent added becomes the bounds.
constexpr Rect kNothing{{kFar, kFar}, {-kFar, -kFar}};

}  // namespace

void DrawList::Reset(Vec2 size) {
    // The batches stay allocated beyond `used`, and `BatchFor` wipes one before using it again.
    used = 0;
    sealed = 0;
    covered = false;
    bounds = kNothing;
    pours.clear();
    screenSize = size;
    cellsPerPixel = Vec2(Batch::kColumns, Batch::kRows) / size;
}

void DrawList::Cover() {
    used = 0;
    sealed = 0;
    covered = true;
    bounds = kNothing;
}

void DrawList::CoverOutside(const Rect& hole) {
    for (size_t index = 0; index < used; ++index) {
        Rect& seen = batches[index].seen;
        seen = {glm::max(seen.min, hole.min), glm::min(seen.max, hole.max)};
    }
    // Later quads are not cut by the hole, so they must not join these batches.
    sealed = used;
}

void DrawList::Add(const DrawState& state, const Quad& quad, const Rect& extent) {
    const Cells cells = CellsOf(extent);
    Batch& batch = BatchFor(state, cells);
    batch.quads.push_back(quad);
    bounds = {glm::min(bounds.min, extent.min), glm::max(bounds.max, extent.max)};
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) batch.touched[row] |= cells.columns;
}

DrawList::Cells DrawList::CellsOf(const Rect& bounds) const {
    const auto cell = [](float at, int count) { return static_cast<int>(std::clamp(at, 0.0f, count - 1.0f)); };
    const Vec2 low = bounds.min * cellsPerPixel, high = bounds.max * cellsPerPixel;
    constexpr uint64_t kAll = ~uint64_t{0};
    // With 64 columns, 2 to 4 set bits 2, 3 and 4.
    return {kAll << cell(low.x, Batch::kColumns) & kAll >> (Batch::kColumns - 1 - cell(high.x, Batch::kColumns)),
            cell(low.y, Batch::kRows), cell(high.y, Batch::kRows)};
}

DrawList::Batch& DrawList::BatchFor(const DrawState& state, const Cells& cells) {
    // The earliest batch that will do leaves the most room for what is drawn over this quad.
    Batch* earliest = nullptr;
    for (size_t index = used; index-- > sealed;) {
        Batch& batch = batches[index];
        // Tested before the overlap, since a quad may join the very batch it covers: quads within
        // one are drawn in order.
        if (batch.state == state) earliest = &batch;
        uint64_t touched = 0;
        for (int row = cells.firstRow; row <= cells.lastRow; ++row) touched |= batch.touched[row];
        if (touched & cells.columns) break;
    }
    if (earliest) return *earliest;

    if (used == batches.size()) batches.emplace_back();
    Batch& batch = batches[used++];
    batch.state = state;
    batch.seen = {{0, 0}, screenSize};
    batch.quads.clear();
    batch.touched.fill(0);
    return batch;
}

}  // namespace pup
