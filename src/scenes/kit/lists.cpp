/*
 * Builds containers that arrange or scroll their children, and a text field. Each is a `Group` or
 * `Picture` node with a layout, view or input component added, so placing, anchoring and hiding
 * work as for any picture. `Scroll` and `List` start from the same viewport node: the first puts a
 * layout on its content, the second hands spacing and padding to the list itself.
 */
#include "scenes/kit/lists.h"

#include "engine/ui/size_fitter.h"
#include "scenes/kit/label.h"

namespace pup::kit {
namespace {

Node& Viewport(Node& parent, const ScrollOptions& options) {
    // The bare 1 and {} fill `scale` and `order` by position, so this must keep to the field order
    // of `GroupOptions`.
    return Group(parent, {options.name, options.at, options.anchor, options.size, 1, {}, options.hidden});
}

GridLayout& AddGrid(Node& node, size_t columns) {
    GridLayout& grid = node.Add<GridLayout>();
    grid.columns = columns;
    return grid;
}

}  // namespace

Node& Row(Node& parent, const GroupOptions& options, float spacing) {
    Node& row = Group(parent, options);
    row.Add<HorizontalLayout>().spacing.x = spacing;
    return row;
}

Node& Column(Node& parent, const GroupOptions& options, float spacing) {
    return Grid(parent, options, 1, {0, spacing});
}

Node& Grid(Node& parent, const GroupOptions& options, size_t columns, Vec2 spacing) {
    Node& grid = Group(parent, options);
    AddGrid(grid, columns).spacing = spacing;
    return grid;
}

ScrollView& Scroll(Node& parent, const ScrollOptions& options) {
    ScrollView& view = Viewport(parent, options).Add<ScrollView>(options.axis);
    // The two layouts differ in type, so one is cast to their shared base to give the conditional
    // a single type.
    LayoutGroup& layout = options.axis == Axis::Horizontal
                              ? static_cast<LayoutGroup&>(view.content.Add<HorizontalLayout>())
                              : AddGrid(view.content, options.columns);
    layout.spacing = {options.spacing, options.spacing};
    // Pads along the scrolling axis alone; the other axis keeps the layout's own padding.
    Along(options.axis, layout.padding) = options.padding;
    view.content.Add<SizeFitter>();
    return view;
}

ListView& List(Node& parent, const ScrollOptions& options) {
    ListView& list = Viewport(parent, options).Add<ListView>(options.axis);
    list.spacing = options.spacing;
    list.padding = options.padding;
    return list;
}

InputField& Input(Node& parent, const InputOptions& options) {
    constexpr float kMargin = 28;
    Node& node = Picture(parent, {options.name, options.at, options.anchor, options.size, "ui/card"}).node;
    // One set of options serves both labels, so text and placeholder start at the same spot. The
    // default width leaves 460 - 2 * 28 = 404 for them.
    LabelOptions line{
        .at = {kMargin, 4}, .anchor = kLeft, .size = {options.size.x - 2 * kMargin, 0}, .align = Text::Align::Left};
    InputField& field = node.Add<InputField>();
    field.characterLimit = options.characterLimit;
    field.label = Label(node, line);

    line.name = "Placeholder";
    // Set only after the first label is made, so that the typed text gets no term.
    line.term = options.placeholder;
    line.style = kNote.Sized(26);
    field.placeholder = Label(node, line).node;
    field.caret = Picture(node, {.name = "Caret", .size = {3, 34}, .color = kBerry}).node;
    return field;
}

}  // namespace pup::kit
