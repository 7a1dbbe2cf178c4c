#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace pup {

// Fills its node's rectangle with a sprite, or with plain colour when it has none. A sprite with a border is
// nine-sliced.
class Image : public Drawable {
public:
    // Where a partly filled image grows from. The radial fills start at the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    // Gives the node the size that the sprite was drawn at.
    void SetNativeSize();

    void Paint(Painter& painter) override;

    SpritePtr sprite;
    bool preserveAspect = false;  // The whole sprite, as large as fits, centred.
    float borderScale = 1;        // Of a nine-slice's corners, or of a tile.
    bool tiled = false;
    Vec2 tileOffset{0, 0};  // The corner of the texture window, in tiles: move it to scroll the pattern.
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;

private:
    void PaintWhole(Painter& painter, const Rect& box) const;
    void PaintSector(Painter& painter, const Rect& box, float from, float to) const;
};

}  // namespace pup
