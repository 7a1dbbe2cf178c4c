/*
 * Builds the waits that routines `co_await`, and hands each to the scheduler on suspension.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scheduler.h"

namespace pup {

// Nested routines share their caller's `running`, so the scheduler can resume the innermost one
// directly.
void Wait::await_suspend(Routine::Handle routine) {
    Scheduler::Suspend(*routine.promise().running, routine, std::move(*this));
}

Wait Seconds(float seconds) {
    return {Moment::AfterUpdate, seconds};
}
Wait NextFrame() {
    return Seconds(0);
}
Wait NextPhysicsStep() {
    return {Moment::AfterPhysics, 0};
}
Wait EndOfFrame() {
    return {Moment::AfterDrawing, 0};
}

Wait Until(std::function<bool()> condition) {
    return {Moment::AfterUpdate, 0, [condition = std::move(condition)] {
                return condition() ? Wait::Verdict::Resume : Wait::Verdict::KeepWaiting;
            }};
}

}  // namespace pup
