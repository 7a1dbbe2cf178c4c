/*
 * Reload turns the delegate's cell sizes into spans along the axis; Scrolled finds the spans in
 * view, hides the cells that left and binds those that came. A node listed in cells but not in
 * bound is free for TakeCell to hand out again. Sizes and count are read only in Reload, so it
 * must follow a change in either.
 */
#include "engine/ui/list_view.h"

namespace pup {

void ListView::Reload() {
    RecycleOutside(0, 0);
    spans.clear();
    const int count = delegateOwner ? delegate->GetNumberOfCells() : 0;
    for (int index = 0; index < count; ++index) {
        // With a padding of 10, a spacing of 5 and two cells of 50, the spans are 10 to 60 and 65
        // to 115, and the content is 125 long.
        const float start = spans.empty() ? padding : spans.back().end + spacing;
        spans.push_back({start, start + delegate->GetCellViewSize(index)});
    }
    SetContentLength(spans.empty() ? 0 : spans.back().end + padding);
    ScrollTo(0);
}

void ListView::ScrollToCell(int index) {
    ScrollTo(spans.at(index).start - padding);
}

Node* ListView::CellAt(int index) const {
    const auto found = bound.find(index);
    return found == bound.end() ? nullptr : found->second.Get();
}

Node& ListView::TakeCell(const Template& source) {
    const auto isIdle = [&](const Cell& cell) {
        return cell.node && cell.templatePath == source.path &&
               std::ranges::none_of(bound, [&](const auto& entry) { return entry.second == cell.node; });
    };
    auto cell = std::ranges::find_if(cells, isIdle);
    if (cell == cells.end()) cell = cells.insert(cell, {source.Instantiate(content), source.path});
    Node& taken = *cell->node;
    taken.MakeLastChild();
    taken.Show();
    return taken;
}

void ListView::Scrolled() {
    if (!delegateOwner) return;
    // Both searches need the spans in ascending order. A cell that only touches the edge is left
    // out: in the list above, offset 60 and a view of 50 give first 1 and end 2.
    const int first = std::ranges::upper_bound(spans, Offset(), {}, &Span::end) - spans.begin();
    const int end = std::ranges::lower_bound(spans, Offset() + ViewLength(), {}, &Span::start) - spans.begin();
    // Cells that leave are freed before others are bound, so TakeCell can reuse them.
    RecycleOutside(first, end);
    for (int index = first; index < end; ++index) {
        if (!bound.contains(index)) Bind(index);
    }
}

void ListView::Bind(int index) {
    const Span span = spans[index];
    Node& cell = delegate->GetCellView(*this, index);
    // Recorded before the next Bind, or TakeCell would take this node for an idle one.
    bound[index] = cell;
    HangFromStart(cell);
    cell.pivot = {0.5f, 0.5f};
    Along(axis, cell.size) = span.end - span.start;
    cell.position = Forward(axis) * (span.start + span.end) / 2.0f;
}

void ListView::RecycleOutside(int first, int end) {
    std::erase_if(bound, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        const bool outside = index < first || index >= end;
        if (outside && cell) cell->Hide();
        return outside;
    });
}

}  // namespace pup
