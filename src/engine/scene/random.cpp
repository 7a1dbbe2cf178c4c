/*
 * Turns 64-bit draws from the one shared generator into integers and floats.
 */
#include "engine/scene/random.h"

namespace pup {

// The SplitMix64 sequence.
uint64_t Random::Next() {
    uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int RandomInt(int low, int high) {
    if (high <= low) return low;
    // Widened first, since `high - low` can overflow an int; from -2 to 3 the range is 5.
    const auto range = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Random::Get().Next() % range));
}

float RandomFloat(float low, float high) {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so the fraction stays below 1.
    const float fraction = static_cast<float>(Random::Get().Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
    return low + (high - low) * fraction;
}

}  // namespace pup
