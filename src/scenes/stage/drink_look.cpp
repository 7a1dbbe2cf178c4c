/*
 * Follows the height of the cup's cover in every update: it fits the surface to the cup's width
 * there, shows the splash while the height grows, and moves the wave along. FitSurface must run
 * before the splash is decided, because the splash shows only with an active surface, and
 * lastHeight may change only after that comparison.
 */
#include "scenes/stage/drink_look.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "stage/tea_cup.h"

namespace pup::stage {
namespace {

constexpr float kFoam = 0.45f;        // how much whiter the surface is than the liquid
constexpr float kWaveSpeed = 1.1f;    // radians a second
constexpr float kWavePerTilt = 0.1f;  // radians a degree

// Moves each channel 45 percent of the way to white, so 0 becomes 0.45 and 1 stays 1. The result
// is opaque whatever the liquid's alpha.
Color Foamy(Color color) {
    return {std::lerp(color.r, 1.0f, kFoam), std::lerp(color.g, 1.0f, kFoam), std::lerp(color.b, 1.0f, kFoam), 1};
}

}  // namespace

void DrinkLook::Update() {
    const float height = cup->cover->position.y;
    FitSurface(height);
    splash->node.SetActive(height > lastHeight && surface->node.IsActive());
    splash->color =
        Foamy(cup->cupMask->liquid->bottomColor);  // NOLINT(bugprone-unchecked-optional-access): always there
    lastHeight = height;
    Slosh();
}

void DrinkLook::FitSurface(float height) {
    const Sprite& drink = *cup->cupMask->sprite;
    // The shape is made again only when the cup shows another sprite, compared by address. The
    // null start forces it on the first update.
    if (std::exchange(shapedLike, &drink) != &drink) shape.emplace(drink);
    const float halfWidth = shape->HalfWidthAt(height);  // NOLINT(bugprone-unchecked-optional-access): made above
    surface->node.SetActive(halfWidth > 0);
    // Scales the surface so that its width equals the cup's inner width at this height.
    surface->node.SetScale(2 * halfWidth / surface->sprite->WorldSize().x);

    const Liquid& liquid = *cup->cupMask->liquid;  // NOLINT(bugprone-unchecked-optional-access): always there
    // The height where the two colours meet, in world units. The surface takes the top colour only
    // when it stands above that.
    const float meeting = std::lerp(drink.bounds.min.y, drink.bounds.max.y, liquid.level) / kPixelsPerUnit;
    surface->color = Foamy(height > meeting ? liquid.topColor : liquid.bottomColor);
}

void DrinkLook::Slosh() {
    const float tilt = cup->node.rotation;
    Liquid& liquid = *cup->cupMask->liquid;  // NOLINT(bugprone-unchecked-optional-access): always there
    // Tilting moves the wave as well as time does: a turn from 0 to 5 degrees adds 0.5 radians.
    liquid.wavePhase += kWaveSpeed * DeltaTime() + kWavePerTilt * (tilt - std::exchange(lastTilt, tilt));
}

}  // namespace pup::stage
