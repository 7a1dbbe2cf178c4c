// The one finger or mouse. It turns input events into this frame's state and hands presses, drags, the wheel and
// typing to the widgets.
#pragma once

#include <deque>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "engine/scene/sole.h"
#include "platform/input.h"

namespace pup {

class Collider;
class Node;
class ScrollView;
class Widget;

class Pointer : public Sole<Pointer> {
public:
    // A press that travels farther, in reference pixels, is a drag.
    static constexpr float kDragThreshold = 12;

    // Converts between an event's position, counted from the top, and a screen position, counted from the bottom.
    static Vec2 Flip(Vec2 position);

    // Events that are not for the pointer are ignored.
    void Queue(const InputEvent& event) { queue.push_back(event); }
    // Once a frame. It stops after a press or a release and leaves the rest for the next frame.
    void Dispatch();

    // These tell of every press, whether or not a widget took it.
    bool WasPressed() const { return pressed; }
    bool WasReleased() const { return released; }
    // From the frame of the press up to, but not including, the frame of the release.
    bool IsHeld() const { return held; }
    Vec2 ScreenPosition() const { return position; }
    Vec2 WorldPosition() const;

    // The front-most collider under the pointer, unless a widget or a blocker lies over it.
    Collider* ColliderUnder() const;
    // The widget or blocker that the latest press landed on, if any.
    Widget* PressedWidget() const { return landedOn.Get(); }
    // The node of the button or field that the latest press landed on, if any.
    Node* Selected() const;
    // Whether an input field is being typed into.
    bool WantsText() const;

    // The running press will be no click: for a drag that the game itself has taken up.
    void CancelClick();

private:
    void Handle(const PointerEvent& event);
    void Handle(const WheelEvent& event);
    void Handle(const TextEvent& event);
    void Handle(const KeyEvent& event);
    void Handle(const FocusEvent& event);
    void Handle(const PauseEvent&) {}
    void Handle(const QuitEvent&) {}

    void Press();
    void Drag();
    void Release(bool mayClick);
    void Select(Widget* widget);
    bool IsStillOn(const Widget& widget) const;

    std::deque<InputEvent> queue;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    bool pressed = false;
    bool released = false;
    bool held = false;
    bool dragged = false;
    Ref<Widget> landedOn;
    Ref<Widget> awaitingClick;
    Ref<Widget> selected;
    Ref<ScrollView> scrolling;
};

}  // namespace pup
