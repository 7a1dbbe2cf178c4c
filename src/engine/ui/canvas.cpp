/*
 * Everything rests on Fit, which sizes, scales and centres the node on the main view, while
 * AddWorldCanvas builds a node with a fixed scale and its own draw group.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace pup {

Canvas::Canvas() {
    sortingOrder = kDefaultSortingOrder;
    pixelsPerUnit = 1;
    // So that a scene's builder can already measure what it puts on the canvas.
    if (Screen::Exists()) Fit();
}

void Canvas::SetMatch(float widthToHeight) {
    match = widthToHeight;
    Fit();
}

void Canvas::Fit() {
    const Screen& screen = Screen::Get();
    const Vec2 ratio = screen.Size() / Vec2(Screen::kReferenceWidth, Screen::kReferenceHeight);
    // The ratios are blended as powers: at twice the reference width, the plain reference height
    // and a match of 0.5, a reference pixel takes about 1.41 screen pixels.
    const float screenPixels = std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    const View view = View::Main();
    const Vec2 scaleAbove = node.Parent()->WorldScale();
    // The scale below is divided by this, so under a parent flattened to zero the node keeps its
    // former size.
    if (scaleAbove.x == 0 || scaleAbove.y == 0) return;

    node.size = screen.Size() / screenPixels;
    node.scale = screenPixels / view.ScreenPixelsPerUnit() / scaleAbove;
    node.SetWorldPosition(view.centre);
}

Node& AddWorldCanvas(Node& parent, std::string name, Vec2 at, int sortingOrder) {
    Node& node = parent.AddChild(std::move(name), at);
    node.SetScale(1 / kPixelsPerUnit);
    auto& group = node.Add<DrawGroup>();
    group.sortingOrder = sortingOrder;
    group.pixelsPerUnit = 1;
    return node;
}

}  // namespace pup
