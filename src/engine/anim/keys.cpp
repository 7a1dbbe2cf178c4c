/*
 * Finds the keys on either side of a time and eases between their values.
 */
#include "engine/anim/keys.h"

#include <algorithm>

#include "engine/scene/geometry.h"

namespace pup {

float Sample(const Keys& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *(next - 1);
    if (next == keys.end()) return last.value;
    // `next` lies strictly later than `last`, so even keys sharing a time never divide by zero.
    return Lerp(last.value, next->value, Eased(last.ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace pup
