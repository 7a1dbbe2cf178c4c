/*
 * Paint settles the box and the cuts that stand for the filled share, and PaintWhole then draws
 * the complete picture through them. The cuts are state in the painter, so they are set before the
 * drawing and cleared at the end. A radial fill beyond half a turn takes two passes, each with its
 * own pair of cuts.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace pup {
namespace {

// A cut keeps the side that its direction points to: FromLeft at 0.25 puts it a quarter of the way
// across, pointing left.
Painter::Cut LinearCut(Image::Fill fill, const Rect& box, float amount) {
    const Vec2 fromMin = Lerp(box.min, box.max, amount), fromMax = Lerp(box.max, box.min, amount);
    switch (fill) {
        case Image::Fill::FromRight: return {fromMax, {1, 0}};
        case Image::Fill::FromBottom: return {fromMin, {0, -1}};
        case Image::Fill::FromTop: return {fromMax, {0, 1}};
        default: return {fromMin, {-1, 0}};
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) node.size += sprite->Size() / PixelsPerUnit() - node.RectSize();
}

void Image::Paint(Painter& painter) {
    if (fillAmount <= 0) return;
    Rect box = painter.Box();
    if (sprite && preserveAspect) {
        const Vec2 room = box.Size() / sprite->Size();
        box = Rect::Around(box.Centre(), sprite->Size() * std::min(room.x, room.y));
    }

    if (fillAmount >= 1) {
        PaintWhole(painter, box);
    } else if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        // Two straight cuts can keep half a turn at most.
        constexpr float kHalfTurn = 0.5f;
        PaintSector(painter, box, 0, std::min(fillAmount, kHalfTurn));
        // At 0.75 the first pass covers the turn from 0 to 0.5 and this one from 0.5 to 0.75.
        if (fillAmount > kHalfTurn) PaintSector(painter, box, kHalfTurn, fillAmount);
    } else {
        const std::array cuts{LinearCut(fill, box, fillAmount)};
        painter.SetCuts(cuts);
        PaintWhole(painter, box);
    }
    painter.SetCuts({});
}

void Image::PaintWhole(Painter& painter, const Rect& box) const {
    if (!sprite) {
        painter.Fill(box, color);
    } else if (tiled) {
        painter.Tile(*sprite, box, color, borderScale, tileOffset);
    } else if (preserveAspect || sprite->border.IsEmpty()) {
        // Keeping the aspect wins over the border, so such a sprite is scaled whole, corners
        // included.
        painter.Stretch(*sprite, box, color);
    } else {
        painter.Slice(*sprite, box, color, borderScale);
    }
}

// Between two shares of a turn from the top.
void Image::PaintSector(Painter& painter, const Rect& box, float from, float to) const {
    const auto onward = [&](float turns) {
        const float angle = Radians(360 * turns);
        return Vec2(fill == Fill::Clockwise ? std::cos(angle) : -std::cos(angle), -std::sin(angle));
    };
    // The first cut keeps what lies past the start, the reversed second what lies before the end.
    // Clockwise from 0 to 0.25 they point to (1, 0) and (0, 1), which leaves the upper right
    // quarter.
    const std::array<Painter::Cut, 2> cuts{{{box.Centre(), onward(from)}, {box.Centre(), -onward(to)}}};
    painter.SetCuts(cuts);
    PaintWhole(painter, box);
}

}  // namespace pup
