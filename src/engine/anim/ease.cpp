/*
 * Maps elapsed time to distance travelled through a table indexed by `Ease`. The plain functions
 * are the ease-in shapes, from which Out and InOut build the others at compile time; bounce and
 * elastic are written directly as ease-out.
 */
#include "engine/anim/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace pup {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using Curve = float (*)(float);

float Linear(float t) {
    return t;
}
// Eased returns 1 at the end without asking the curve, which makes the jump.
float Step(float) {
    return 0;
}
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quint(float t) {
    return t * t * t * t * t;
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // Goes a tenth too far.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// One fall and three hops, each a quarter as high as the one before.
float OutBounce(float t) {
    // 2.75 is the fall and the hops together: 1 + 1 + 0.5 + 0.25.
    const float time = t * 2.75f;
    if (time < 1) return time * time;
    float start = 1;
    float length = 1;
    while (time > start + length && length > 0.25f) {
        start += length;
        length /= 2;
    }
    // A parabola touching 1 at both ends of the hop and dipping by a quarter of its length
    // squared: 0.25, then 0.0625, then about 0.016.
    return 1 - (time - start) * (start + length - time);
}

float OutElastic(float t) {
    constexpr float kPeriod = 0.3f;
    // At t = 1 this still misses 1 by about 0.0005, which Eased hides by never calling a curve
    // there.
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

template <Curve In>
float Out(float t) {
    // Turns the curve about its middle: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
    return 1 - In(1 - t);
}

template <Curve In>
float InOut(float t) {
    // Each half runs at double speed over half the way: Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

// In the order of `Ease`.
constexpr struct {
    std::string_view name;
    Curve curve;
} kEases[] = {
    {"Linear", Linear},
    {"Step", Step},
    {"InSine", Sine},
    {"OutSine", Out<Sine>},
    {"InOutSine", InOut<Sine>},
    {"InQuad", Quad},
    {"OutQuad", Out<Quad>},
    {"InOutQuad", InOut<Quad>},
    {"InCubic", Cubic},
    {"OutCubic", Out<Cubic>},
    {"InOutCubic", InOut<Cubic>},
    {"InQuint", Quint},
    {"OutQuint", Out<Quint>},
    {"InOutQuint", InOut<Quint>},
    {"InBack", Back},
    {"OutBack", Out<Back>},
    {"InOutBack", InOut<Back>},
    {"OutBounce", OutBounce},
    {"OutElastic", OutElastic},
};
// Catches a missing or surplus row, but not two rows swapped.
static_assert(std::size(kEases) == static_cast<size_t>(Ease::OutElastic) + 1);

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    return kEases[static_cast<size_t>(ease)].curve(progress);
}

std::optional<Ease> EaseNamed(std::string_view name) {
    for (size_t index = 0; index < std::size(kEases); ++index) {
        if (kEases[index].name == name) return static_cast<Ease>(index);
    }
    return std::nullopt;
}

}  // namespace pup
