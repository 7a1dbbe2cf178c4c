#pragma once

#include "engine/scene/color.h"

namespace pup {

// A material that tints a (white) sprite as two liquids, one lying on the other along a soft, creamy wave.
struct Liquid {
    Color topColor;
    Color bottomColor;
    float level = 0.55f;        // Where they meet, from the sprite's bottom (0) to its top (1).
    float waveHeight = 0.035f;  // As a share of the sprite's height.
    float wavePhase = 0;        // In radians. Move it to make the liquids slosh.

    bool operator==(const Liquid&) const = default;
};

}  // namespace pup
