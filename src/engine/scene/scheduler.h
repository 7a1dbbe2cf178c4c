// Keeps the components' delayed calls and routines, and runs each when it is due.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace pup {

class Component;

// Frame durations do not add up exactly; something due within this many seconds is due now.
constexpr float kTimeTolerance = 1e-4f;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    void AddCall(Component& owner, std::string name, float delay, std::optional<float> period, Action action);
    void CancelCall(const Component& owner, std::string_view name);
    bool HasCall(const Component& owner, std::string_view name) const;
    void RunCalls();

    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void ResumeRoutines(Moment moment);
    static void Suspend(RunningRoutine& running, Routine::Handle innermost, Wait wait);

    size_t CountCalls() const { return calls.size(); }
    size_t CountRoutines() const { return routines.size(); }
    void Clear();

private:
    struct DelayedCall {
        Ref<Component> owner;  // Emptied to cancel the call.
        std::string name;
        double remaining;
        std::optional<float> period;
        Action action;
        uint64_t frame;  // The frame it was made in, whose duration does not count.
    };

    static bool IsDue(RunningRoutine& running);

    std::vector<std::unique_ptr<DelayedCall>> calls;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace pup
