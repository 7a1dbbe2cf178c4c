// A value keyed over time, as skeletons and state animators both use it.
#pragma once

#include <vector>

#include "engine/anim/ease.h"

namespace pup {

struct Keyframe {
    float time;
    float value;
    // Leads from this key to the next.
    Ease ease = Ease::Linear;
};

// In rising order of time, and never empty.
using Keys = std::vector<Keyframe>;

// Holds the first value before the first key and the last value after the last.
float Sample(const Keys& keys, float time);

}  // namespace pup
