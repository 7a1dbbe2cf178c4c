/*
 * Draws a sprite over its own bounds or, given a size, tiled or nine-sliced to that size.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace pup {

void SpriteRenderer::Paint(Painter& painter) {
    if (!sprite) return;
    painter.Flip(flipX, flipY);
    if (liquid) painter.Pour(*liquid, *sprite);
    if (!size) return painter.Stretch(*sprite, sprite->bounds, color);

    // At 100 pixels per unit, a size of 3 makes a 200-pixel sprite grow 1.5 times.
    const Vec2 growth = *size * painter.PixelsPerUnit() / sprite->Size();
    const Rect rect{sprite->bounds.min * growth, sprite->bounds.max * growth};
    if (tiled) {
        painter.Tile(*sprite, rect, color);
    } else {
        painter.Slice(*sprite, rect, color);
    }
}

}  // namespace pup
