// A window, its node's rectangle, on a longer `content` that a drag or the wheel slides. It clips what is in it.
// `SetEnabled(false)` switches the scrolling off, in the middle of a drag too.
#pragma once

#include "engine/ui/axis.h"
#include "engine/ui/widget.h"

namespace pup {

class ScrollView : public Widget {
public:
    explicit ScrollView(Axis axis = Axis::Vertical);

    const Axis axis;
    // A child, as broad as the view. Put the items in it and set its length, or give it a layout group and a fitter.
    Node& content;

    void SetContentLength(float length);
    float ViewLength() const;

    // How far the content has moved from its start, which is its top or its left.
    float Offset() const;
    float MaxOffset() const;
    // Jumps there, or as near as the content allows.
    void ScrollTo(float offset);
    // 0 is the start and 1 the end.
    void ScrollToFraction(float fraction);
    void Stop() { velocity = 0; }
    bool IsMoving() const { return dragging || velocity != 0; }

protected:
    // After every move, and once a frame in case the view was resized.
    virtual void Scrolled() {}
    // Hangs a node from its parent's start, as broad as the parent.
    void HangFromStart(Node& child) const;

    void Update() override;
    void Disabled() override;

private:
    friend class Pointer;

    void BeginDrag(Vec2 worldPoint);
    void DragTo(Vec2 worldPoint);
    void EndDrag() { dragging = false; }
    void Wheel(float notches);
    float DistanceAlong(Vec2 worldPoint) const;
    void MoveTo(float offset);
    void Coast(float seconds);

    bool dragging = false;
    float fingerDistance = 0;
    float draggedThisFrame = 0;
    float velocity = 0;
};

}  // namespace pup
