#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/sole.h"

namespace pup {

// The game's screen, which keeps its size whatever the window does. Screen positions are in its pixels, from the
// lower left corner, y up.
class Screen : public Sole<Screen> {
public:
    static constexpr int kReferenceWidth = 720;
    static constexpr int kReferenceHeight = 1280;

    explicit Screen(int width = kReferenceWidth, int height = kReferenceHeight) : width(width), height(height) {}

    Vec2 Size() const { return Vec2(width, height); }
    float Aspect() const { return static_cast<float>(width) / height; }

    const int width;
    const int height;
};

}  // namespace pup
