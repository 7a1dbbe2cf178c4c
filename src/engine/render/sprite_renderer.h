#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/liquid.h"
#include "engine/render/sprite.h"

namespace pup {

// Shows a sprite with its pivot on the node.
class SpriteRenderer : public Drawable {
public:
    void Paint(Painter& painter) override;

    SpritePtr sprite;
    bool flipX = false;
    bool flipY = false;
    std::optional<Vec2> size;  // In the node's units: the sprite is nine-sliced to it, or repeated when `tiled`.
    bool tiled = false;
    std::optional<Liquid> liquid;
};

}  // namespace pup
