/*
 * Advances timed calls and suspended routines, each kept in a heap record of its own, so that
 * references to a record hold while actions add more. `Suspend` files a wait in the routine's
 * record, and `ResumeRoutines` later takes it out and resumes the innermost handle. Cancelling
 * only empties the record's owner; the running passes skip such a record and erase it at their
 * end.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace pup {

struct RunningRoutine {
    Ref<Component> owner;  // Emptied to stop the routine.
    Routine outermost;
    Routine::Handle innermost;
    std::optional<Wait> wait;
    double waited = 0;
    uint64_t frame = 0;  // The frame in which the wait began.
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::AddCall(Component& owner, std::string name, float delay, std::optional<float> period, Action action) {
    calls.push_back(std::make_unique<DelayedCall>(
        DelayedCall{owner, std::move(name), delay, period, std::move(action), World::Get().Frame()}));
}

void Scheduler::CancelCall(const Component& owner, std::string_view name) {
    for (const auto& call : calls) {
        if (call->owner.Get() == &owner && call->name == name) call->owner = nullptr;
    }
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls,
                               [&](const auto& call) { return call->owner.Get() == &owner && call->name == name; });
}

void Scheduler::RunCalls() {
    // Calls added by an action lie beyond this count and wait for the next pass.
    const size_t count = calls.size();
    for (size_t index = 0; index < count; ++index) {
        DelayedCall& call = *calls[index];
        if (!call.owner) continue;
        if (call.frame != World::Get().Frame()) call.remaining -= call.owner->DeltaTime();
        if (call.remaining > kTimeTolerance) continue;
        if (call.period) {
            // Adding to the remainder keeps the rhythm: 0.02 seconds late with a period of 0.5
            // leaves 0.48.
            call.remaining += *call.period;
        } else {
            // Emptied before the action runs, so that `HasCall` no longer finds this call from
            // inside it.
            call.owner = nullptr;
        }
        call.action();
    }
    std::erase_if(calls, [](const auto& call) { return !call->owner; });
}

void Scheduler::StartRoutine(Component& owner, Routine routine) {
    if (!owner.node.IsActiveInHierarchy()) return;
    // Read before the move below, which nulls `routine.handle`.
    const Routine::Handle handle = routine.handle;
    routines.push_back(std::make_unique<RunningRoutine>(RunningRoutine{owner, std::move(routine), handle}));
    // Must be set before resuming, since the first wait reaches the record through it.
    handle.promise().running = routines.back().get();
    handle.resume();
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& running : routines) {
        if (running->owner.Get() == &owner) running->owner = nullptr;
    }
}

void Scheduler::Suspend(RunningRoutine& running, Routine::Handle innermost, Wait wait) {
    running.innermost = innermost;
    running.wait = std::move(wait);
    running.waited = 0;
    running.frame = World::Get().Frame();
}

bool Scheduler::IsDue(RunningRoutine& running) {
    if (!running.wait) return false;
    const Wait& wait = *running.wait;
    if (wait.test) {
        const Wait::Verdict verdict = wait.test();
        if (verdict == Wait::Verdict::Abandon) running.owner = nullptr;
        return verdict == Wait::Verdict::Resume;
    }
    if (wait.moment != Moment::AfterUpdate) return true;
    // With frames of 0.02 seconds, a wait of 0.05 begun in frame 7 is due in frame 10, at 0.06.
    if (running.frame == World::Get().Frame()) return false;
    running.waited += running.owner->DeltaTime();
    return running.waited + kTimeTolerance >= wait.seconds;
}

void Scheduler::ResumeRoutines(Moment moment) {
    const size_t count = routines.size();
    for (size_t index = 0; index < count; ++index) {
        RunningRoutine& running = *routines[index];
        if (!running.owner || !running.wait || running.wait->moment != moment || !IsDue(running)) continue;
        running.wait.reset();
        running.innermost.resume();
    }
    // A routine that has no wait after its turn has run to its end.
    std::erase_if(routines, [](const auto& running) { return !running->owner || !running->wait; });
}

void Scheduler::Clear() {
    calls.clear();
    routines.clear();
}

}  // namespace pup
