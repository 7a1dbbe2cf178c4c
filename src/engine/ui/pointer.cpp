/*
 * Events wait in a queue until Dispatch passes them to the Handle for their kind. A press runs
 * through Press, then Drag for each pointer event while held, then Release. Press sets landedOn,
 * selected and awaitingClick. The last is emptied by CancelClick or Release, whichever comes
 * first, which settles the click; selected outlives the release and receives typing until another
 * press changes it.
 */
#include "engine/ui/pointer.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/press_map.h"
#include "engine/ui/scroll_view.h"

namespace pup {
namespace {

// The scroll views that hold the widget and have somewhere to scroll to, innermost first.
std::vector<ScrollView*> ScrollViewsAround(const Widget* widget) {
    std::vector<ScrollView*> views;
    for (const Node* above = widget ? &widget->node : nullptr; above; above = above->Parent()) {
        auto* view = above->Get<ScrollView>();
        if (view && view->IsRunning() && view->MaxOffset() > 0) views.push_back(view);
    }
    return views;
}

ScrollView* FirstAlong(const std::vector<ScrollView*>& views, Vec2 movement) {
    // Equal parts count as vertical.
    const Axis axis = std::abs(movement.x) > std::abs(movement.y) ? Axis::Horizontal : Axis::Vertical;
    const auto found = std::ranges::find(views, axis, &ScrollView::axis);
    return found == views.end() ? nullptr : *found;
}

}  // namespace

Vec2 Pointer::Flip(Vec2 position) {
    return {position.x, Screen::Get().Size().y - position.y};
}

void Pointer::Dispatch() {
    pressed = released = false;
    // A quick tap may queue its press and release together. Stopping after either gives each its
    // own frame, so WasPressed and WasReleased can both be seen.
    while (!queue.empty() && !pressed && !released) {
        const InputEvent next = std::move(queue.front());
        queue.pop_front();
        std::visit([this](const auto& event) { Handle(event); }, next);
    }
}

Vec2 Pointer::WorldPosition() const {
    return View::Main().ScreenToWorld(position);
}

Collider* Pointer::ColliderUnder() const {
    return PressMap().At(position).collider;
}

Node* Pointer::Selected() const {
    return selected ? &selected->node : nullptr;
}

bool Pointer::WantsText() const {
    return selected && selected->WantsText();
}

void Pointer::CancelClick() {
    // Emptied before the call, so the widget hears of the end once, even if its handler comes back
    // here.
    if (const Ref<Widget> widget = std::exchange(awaitingClick, nullptr)) widget->PressEnded(false);
}

void Pointer::Handle(const PointerEvent& event) {
    position = Flip(event.position);
    if (!held) {
        if (event.action == PointerEvent::Action::Down) Press();
        return;
    }
    // Runs before Release, so movement that arrives with the lift can still turn the press into a
    // drag.
    Drag();
    if (event.action == PointerEvent::Action::Up) Release(true);
}

void Pointer::Handle(const WheelEvent& event) {
    const auto views = ScrollViewsAround(PressMap().At(Flip(event.position)).widget);
    if (views.empty()) return;
    // Most mice have one wheel, so it also turns a list that runs across.
    ScrollView* along = FirstAlong(views, event.notches);
    (along ? along : views.front())->Wheel(event.notches.x - event.notches.y);
}

void Pointer::Handle(const TextEvent& event) {
    if (WantsText()) selected->Typed(event.text);
}

void Pointer::Handle(const KeyEvent& event) {
    if (WantsText()) selected->KeyPressed(event.key);
}

void Pointer::Handle(const FocusEvent& event) {
    if (!event.focused && held) Release(false);
}

void Pointer::Press() {
    pressed = held = true;
    dragged = false;
    pressPosition = position;

    const PressMap::Hit hit = PressMap().At(position);
    landedOn = hit.widget;
    for (ScrollView* view : ScrollViewsAround(hit.widget)) view->Stop();
    Select(hit.widget && hit.widget->AnswersPresses() ? hit.widget : nullptr);
    awaitingClick = selected;
    if (selected) selected->PressBegan();
    // The widgets' handlers have run by now and may have disabled the collider.
    if (hit.collider && hit.collider->IsRunning()) hit.collider->pressed.Emit();
}

// The direction in which a press first leaves its place settles whether it is a scroll.
void Pointer::Drag() {
    const Vec2 travel = position - pressPosition;
    // On a screen of twice the reference height, 12 reference pixels are 24 screen pixels.
    const float threshold = kDragThreshold * Screen::Get().Size().y / Screen::kReferenceHeight;
    if (!dragged && Length(travel) > threshold) {
        dragged = true;
        scrolling = FirstAlong(ScrollViewsAround(landedOn.Get()), travel);
        if (scrolling) {
            // Counted from where the press landed, so the travel up to the threshold is not lost.
            scrolling->BeginDrag(View::Main().ScreenToWorld(pressPosition));
            CancelClick();
        }
    }
    if (scrolling) scrolling->DragTo(WorldPosition());
}

void Pointer::Release(bool mayClick) {
    released = true;
    held = false;
    if (const Ref<ScrollView> view = std::exchange(scrolling, nullptr)) view->EndDrag();
    if (const Ref<Widget> widget = std::exchange(awaitingClick, nullptr)) {
        widget->PressEnded(mayClick && IsStillOn(*widget));
    }
}

void Pointer::Select(Widget* widget) {
    // The new choice is in place before the old widget is told, and pressing the same widget again
    // does not deselect it.
    const Ref<Widget> previous = std::exchange(selected, widget);
    if (previous && previous != selected) previous->Deselected();
}

// A button that shrinks or slides away under a resting finger still counts as under it.
bool Pointer::IsStillOn(const Widget& widget) const {
    const PressMap map;
    // After a drag the widget must be the foremost one at the point. Otherwise it is enough that
    // no widget in front covers the point, wherever this one has moved. A widget that has left the
    // map fails both.
    return dragged ? map.At(position).widget == &widget : !map.IsHidden(widget, position);
}

}  // namespace pup
