#pragma once

#include "platform/date_time.h"

namespace pup {

// The local date and time. It is handed in, so that a run can be replayed.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime Now() const = 0;
};

// The device's own clock, in its own time zone.
class SystemClock final : public WallClock {
public:
    DateTime Now() const override;
};

// A clock that moves only when it is told to.
class SettableClock final : public WallClock {
public:
    explicit SettableClock(DateTime start) : now(start) {}

    DateTime Now() const override { return now; }
    void Set(DateTime time) { now = time; }
    void Advance(double seconds) { now = now.AddSeconds(seconds); }

private:
    DateTime now;
};

}  // namespace pup
