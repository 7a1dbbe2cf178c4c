// The curves along which tweens and keyed tracks travel.
#pragma once

#include <optional>
#include <string_view>

namespace pup {

enum class Ease {
    Linear,
    Step,  // Holds the first value until the end.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

// How far along the way is after `progress` of the time. Exactly 0 at the start and exactly 1 at the end.
float Eased(Ease ease, float progress);
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace pup
