/*
 * Carries a component through its hooks and hands routines and timed calls to the world's
 * scheduler. SetEnabled, and the node when it is woken or its activity changes, lead to
 * RunDueHooks, which compares the wanted state with the flags and calls what is due.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace pup {

// Node::Add sets host just before it constructs the component; the reference has no other source.
Component::Component() : node(*host) {}

void Component::SetEnabled(bool enable) {
    enabled = enable;
    RunDueHooks();
}

float Component::DeltaTime() const {
    return node.DeltaTime();
}

void Component::Start(Routine routine) {
    hasRoutines = true;
    World::Get().scheduler.StartRoutine(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(hasRoutines, false)) World::Get().scheduler.StopRoutines(*this);
}

void Component::CallAfter(std::string name, float delay, Action action) {
    World::Get().scheduler.AddCall(*this, std::move(name), delay, std::nullopt, std::move(action));
}

void Component::CallEvery(std::string name, float firstDelay, float period, Action action) {
    World::Get().scheduler.AddCall(*this, std::move(name), firstDelay, period, std::move(action));
}

void Component::CancelCall(std::string_view name) {
    World::Get().scheduler.CancelCall(*this, name);
}

bool Component::IsCallPending(std::string_view name) const {
    return World::Get().scheduler.HasCall(*this, name);
}

void Component::RunDueHooks() {
    if (!node.IsActiveInHierarchy()) StopRoutines();
    if (!woken) return;
    if (!created && node.IsActiveInHierarchy()) {
        // Flags change before their hooks run, so a hook that leads back here, say through
        // SetEnabled, is not run twice.
        created = true;
        World::Get().Enrol(*this);
        Created();
    }
    // Worked out after Created, which may have disabled the component or its node.
    const bool shouldRun = enabled && node.IsActiveInHierarchy();
    if (shouldRun == running) return;
    running = shouldRun;
    if (running) {
        Enabled();
    } else {
        Disabled();
    }
}

}  // namespace pup
