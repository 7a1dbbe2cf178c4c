// The position in a keyed animation that plays once or loops, and the walk over the events it passes.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/scene/scheduler.h"

namespace pup {

class Playhead {
public:
    float Time() const { return time; }
    bool IsMoving() const { return moving; }

    void Start(float length, bool looping) {
        *this = Playhead(take + 1);
        duration = length;
        loop = looping;
        moving = true;
    }
    void Stop() { *this = Playhead(take + 1); }

    // Calls `raise` for each event passed (they have a `time`, in rising order) and `complete` at the end of a round.
    // Either may start or stop the playhead, and then nothing more of the old animation happens.
    template <class Events, class Raise, class Complete>
    void Advance(float seconds, const Events& events, Raise raise, Complete complete) {
        const uint32_t thisTake = take;
        while (moving && take == thisTake) {
            const float left = duration - time;
            const bool ends = seconds + kTimeTolerance >= left;
            time = ends ? duration : time + seconds;
            while (nextEvent < events.size() && (ends || events[nextEvent].time <= time)) {
                raise(events[nextEvent++]);
                if (take != thisTake) return;
            }
            if (!ends) return;
            seconds = std::max(0.0f, seconds - left);
            moving = loop;
            if (loop) time = 0;
            nextEvent = 0;
            complete();
            if (duration <= kTimeTolerance) return;
        }
    }

    Playhead() = default;

private:
    explicit Playhead(uint32_t take) : take(take) {}

    uint32_t take = 0;  // Counts the starts and stops.
    float time = 0;
    float duration = 0;
    size_t nextEvent = 0;
    bool loop = false;
    bool moving = false;
};

}  // namespace pup
