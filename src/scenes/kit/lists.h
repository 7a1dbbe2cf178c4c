// Rows, columns and grids, what scrolls, and the field to type in.
#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/list_view.h"
#include "scenes/kit/pictures.h"

namespace pup::kit {

// These place their active children, each by its size, around their own middle.
Node& Row(Node& parent, const GroupOptions& options, float spacing);
Node& Column(Node& parent, const GroupOptions& options, float spacing);
Node& Grid(Node& parent, const GroupOptions& options, size_t columns, Vec2 spacing);

struct ScrollOptions {
    std::string name = "Scroll";
    Vec2 at{0, 0};
    Vec2 anchor = kCentre;
    Vec2 size{0, 0};
    Axis axis = Axis::Vertical;
    float spacing = 8;
    float padding = 8;
    // For a vertical `Scroll` only.
    size_t columns = 1;
    bool hidden = false;
};
// Lays out whatever is added to its `content`, and scrolls as far as that reaches.
ScrollView& Scroll(Node& parent, const ScrollOptions& options);
// Recycles the cells that its delegate gives it.
ListView& List(Node& parent, const ScrollOptions& options);

struct InputOptions {
    std::string name = "Input";
    Vec2 at{0, 0};
    Vec2 anchor = kCentre;
    Vec2 size{460, 76};
    // A term.
    std::string placeholder;
    size_t characterLimit = 0;
};
InputField& Input(Node& parent, const InputOptions& options);

}  // namespace pup::kit
