/*
 * Turns drags and wheel notches into an offset that is kept nowhere but in `content.position`. A
 * drag moves the content at once and leaves its steps for `Update`, which makes a speed of them.
 * Once the drag has ended, `Update` coasts on that speed, and the wheel only adds to it. `MoveTo`
 * does every move: it clamps the offset and then calls `Scrolled`.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/render/draw_group.h"
#include "engine/scene/world.h"

namespace pup {
namespace {

// Rates of exponential decay, per second: of a coasting view's speed, and of the memory of a finger's speed.
constexpr float kFriction = 4;
constexpr float kFingerSmoothing = 25;
constexpr float kRestingSpeed = 8;
constexpr float kPixelsPerNotch = 110;

}  // namespace

ScrollView::ScrollView(Axis axis) : axis(axis), content(node.AddChild("Content")) {
    node.Add<DrawGroup>().clips = true;
    HangFromStart(content);
}

void ScrollView::SetContentLength(float length) {
    Along(axis, content.size) = length;
}

float ScrollView::ViewLength() const {
    return Along(axis, node.RectSize());
}

float ScrollView::Offset() const {
    return -Along(axis, content.position * Forward(axis));
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, Along(axis, content.RectSize()) - ViewLength());
}

void ScrollView::ScrollTo(float offset) {
    Stop();
    MoveTo(offset);
}

void ScrollView::ScrollToFraction(float fraction) {
    ScrollTo(fraction * MaxOffset());
}

void ScrollView::HangFromStart(Node& child) const {
    const bool horizontal = axis == Axis::Horizontal;
    child.anchorMin = horizontal ? Vec2{0, 0} : Vec2{0, 1};
    child.anchorMax = horizontal ? Vec2{0, 1} : Vec2{1, 1};
    child.pivot = (child.anchorMin + child.anchorMax) / 2.0f;
    // Across the axis the anchors span the parent, so 0 means its full breadth. Along it they
    // coincide, so the length is 0 until it is set.
    child.size = {0, 0};
}

void ScrollView::Update() {
    const float seconds = World::Get().RealDeltaTime();
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (!dragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        // At 60 frames a second the old speed keeps exp(-25 / 60), about 66%, and this frame's
        // makes up the rest. A finger that rests before it lifts thus lets the speed die away.
        velocity = Lerp(dragged / seconds, velocity, std::exp(-kFingerSmoothing * seconds));
    }
}

void ScrollView::Disabled() {
    EndDrag();
    Stop();
}

void ScrollView::BeginDrag(Vec2 worldPoint) {
    dragging = true;
    fingerDistance = DistanceAlong(worldPoint);
}

void ScrollView::DragTo(Vec2 worldPoint) {
    if (!dragging) return;
    const float distance = DistanceAlong(worldPoint);
    // A finger going from 100 to 130 gives a step of -30: the content follows it and the offset
    // falls.
    const float step = std::exchange(fingerDistance, distance) - distance;
    draggedThisFrame += step;
    MoveTo(Offset() + step);
}

// The push that friction will have used up after that many notches' distance.
void ScrollView::Wheel(float notches) {
    if (dragging) return;
    // A notch against the motion brakes it first, or the old speed would eat up the push.
    if (velocity * notches < 0) Stop();
    velocity += notches * kPixelsPerNotch * kFriction;
}

float ScrollView::DistanceAlong(Vec2 worldPoint) const {
    return Along(axis, (node.WorldTransform().Inverse() * worldPoint) * Forward(axis));
}

void ScrollView::MoveTo(float offset) {
    content.position = -std::clamp(offset, 0.0f, MaxOffset()) * Forward(axis);
    Scrolled();
}

void ScrollView::Coast(float seconds) {
    const float slowed = velocity * std::exp(-kFriction * seconds);
    // The decaying speed summed over the frame, so the distance doesn't hang on the frame rate.
    // One notch pushes 440, and 440 / 4 is its 110 pixels.
    const float offset = Offset() + (velocity - slowed) / kFriction;
    const bool stops = std::abs(slowed) < kRestingSpeed || offset < 0 || offset > MaxOffset();
    velocity = stops ? 0 : slowed;
    MoveTo(offset);
}

}  // namespace pup
