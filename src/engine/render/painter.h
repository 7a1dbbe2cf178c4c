#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace pup {

class Node;
struct Glyph;

// What a drawable paints with. It turns shapes in reference pixels around the node into quads on the screen, cut,
// clipped and faded by the groups above.
class Painter {
public:
    // What a node has from the groups and transforms above it.
    struct Setting {
        Affine toScreen;
        Rect clip;
        float alpha = 1;
        float pixelsPerUnit = kPixelsPerUnit;
    };

    // Keeps the side of a line that its normal points to.
    struct Cut {
        Vec2 point;
        Vec2 normal;
    };

    // Where on the screen the masks of a stencil lie: all within `bounds`, and solid throughout `solid`, if it has
    // an area.
    struct MaskArea {
        Rect bounds;
        Rect solid;
    };

    Painter(DrawList& list, const Node& node, const Setting& setting, Masking masking = Masking::None, int stencil = 0,
            const MaskArea& masks = {});

    float PixelsPerUnit() const { return setting.pixelsPerUnit; }
    // The node's rectangle.
    Rect Box() const;

    // A sprite at its own size, its pivot placed by `pose`.
    void Draw(const Sprite& sprite, const Color& color, const Affine& pose = {});
    void Fill(const Rect& rect, const Color& color);
    void Stretch(const Sprite& sprite, const Rect& rect, const Color& color);
    // Keeps the sprite's border whole, and smaller only when the rectangle cannot hold it.
    void Slice(const Sprite& sprite, const Rect& rect, const Color& color, float borderScale = 1);
    // Repeats the sprite from the lower left corner, where the pattern is `offset` tiles in.
    void Tile(const Sprite& sprite, const Rect& rect, const Color& color, float scale = 1, Vec2 offset = {0, 0});
    // `weight` thickens the glyph all round, in ems.
    void Write(Texture& atlas, const Glyph& glyph, Vec2 pen, float fontSize, float weight, const Color& color);

    // These hold for what is painted afterwards.
    void Flip(bool x, bool y);
    void Pour(const Liquid& liquid, const Sprite& sprite);
    void SetCuts(std::span<const Cut> kept) { cuts = kept; }

private:
    struct Patch {
        Rect rect;
        Rect uv;
        Color color;
        Vec2 edge{0, 0};
    };

    DrawState StateFor(const Sprite& sprite) const;
    void Emit(DrawState state, const Affine& transform, const Patch& patch);
    void EmitCut(const DrawState& state, const Quad& quad, const Rect& bounds);
    bool ReachesIntoMasks(const Rect& bounds) const;

    DrawList& list;
    const Node& node;
    const Setting& setting;
    Affine toScreen;
    DrawState base;
    MaskArea masks;
    std::span<const Cut> cuts;
};

}  // namespace pup
