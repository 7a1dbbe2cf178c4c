/*
 * Turns shapes in reference pixels into coloured quads in screen pixels and hands them to a
 * DrawList. The painting methods reduce each shape to patches, a rectangle with its part of a
 * texture, and Emit takes them from there: it fades them, drops what cannot show, settles blending
 * and tells the list when a quad hides the screen. Quads that need a clip, a cut or a hole for the
 * masks are trimmed as polygons in EmitCut. Flip, Pour and SetCuts change state that later calls
 * read, so they must come before the painting they are meant for.
 */
#include "engine/render/painter.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/render/draw_group.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"

namespace pup {
namespace {

// Smaller opaque quads blend like the rest: what they would save is not worth a draw call of their own.
constexpr float kLeastUnblendedArea = 200 * 200;
// An alpha below half a step of 8 bits rounds to a byte of 0.
constexpr float kLeastAlpha = 0.5f / 255;

// `alpha` stands in for color.a, because Emit has already faded it by the setting. A red of 0.5 at
// an alpha of 0.5 gives 63.75, rounded to 64; the alpha byte goes through as a channel of 1 and
// gives 128.
std::array<uint8_t, 4> Premultiplied(const Color& color, float alpha) {
    const auto byte = [&](float channel) {
        return static_cast<uint8_t>(std::lround(std::clamp(channel * alpha, 0.0f, 1.0f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

// The part of a rectangle between two pairs of fractions.
Rect PartOf(const Rect& rect, Vec2 from, Vec2 to) {
    // This also holds for a rectangle that runs backwards, like the uv of MakeSprite: from y = 1
    // down to 0, a fraction of 0.25 gives 0.75.
    return {rect.min + rect.Size() * from, rect.min + rect.Size() * to};
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// Comes out inside out when the two lie apart, which HasArea then tells.
Rect Overlap(const Rect& one, const Rect& other) {
    return {glm::max(one.min, other.min), glm::min(one.max, other.max)};
}

bool HasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

// A convex polygon that began as a quad. Each cut adds at most one corner.
class Polygon {
public:
    explicit Polygon(const Quad& quad) : count(quad.size()) { std::ranges::copy(quad, corners.begin()); }

    // Walks the edges once, keeps the corners on or before the line and adds a point where an edge
    // crosses it. Only the signs and ratios of the depths count, so the normal may have any length
    // but 0.
    void Keep(const Painter::Cut& cut) {
        const Polygon whole = *this;
        count = 0;
        // One edge can add two corners, its start and a crossing, so the walk goes on only while
        // two places are free.
        for (size_t at = 0; at < whole.count && count + 2 <= corners.size(); ++at) {
            const Vertex &from = whole.corners[at], &to = whole.corners[(at + 1) % whole.count];
            const float fromDepth = glm::dot(from.position - cut.point, cut.normal);
            const float toDepth = glm::dot(to.position - cut.point, cut.normal);
            if (fromDepth >= 0) corners[count++] = from;
            // A product of 0 means that an end lies on the line. That end is kept as a corner
            // itself, and a crossing would double it.
            if (fromDepth * toDepth >= 0) continue;
            // From a depth of 3 to one of -1, the crossing lies 3 / 4 along the edge.
            const float along = fromDepth / (fromDepth - toDepth);
            // Colour and edge are not interpolated, since Emit gives all four corners the same.
            corners[count++] = {Lerp(from.position, to.position, along), Lerp(from.uv, to.uv, along), from.color,
                                from.edge};
        }
    }

    // Each side's normal points inward, so what is left lies within all four.
    void KeepWithin(const Rect& rect) {
        for (const Painter::Cut& side :
             {Painter::Cut{rect.min, {1, 0}}, {rect.min, {0, 1}}, {rect.max, {-1, 0}}, {rect.max, {0, -1}}}) {
            Keep(side);
        }
    }

    // Fans out from corner 0, two triangles to a quad. Five corners give 0 1 2 3 and 0 3 4 4,
    // where the repeated corner leaves the second triangle empty. Fewer than three corners give
    // nothing.
    void ForEachQuad(auto take) const {
        for (size_t at = 1; at + 1 < count; at += 2) {
            take(Quad{corners[0], corners[at], corners[at + 1], corners[std::min(at + 2, count - 1)]});
        }
    }

private:
    // Only the first `count` hold part of the polygon.
    std::array<Vertex, 12> corners;
    size_t count;
};

}  // namespace

// Dividing the axes lets shapes come in reference pixels: at 100 to a unit, x = 50 lands half a
// unit from the node. The list, node and setting are held by reference and must outlive the
// painter, while the mask area is copied.
Painter::Painter(DrawList& list, const Node& node, const Setting& setting, Masking masking, int stencil,
                 const MaskArea& masks)
    : list(list),
      node(node),
      setting(setting),
      toScreen{setting.toScreen.xAxis / setting.pixelsPerUnit, setting.toScreen.yAxis / setting.pixelsPerUnit,
               setting.toScreen.origin},
      base{.shading = Shading::Sprite, .masking = masking, .stencil = stencil},
      masks(masks) {}

Rect Painter::Box() const {
    const Rect rect = node.LocalRect();
    return {rect.min * setting.pixelsPerUnit, rect.max * setting.pixelsPerUnit};
}

// Mirrors about the node's origin, and a second flip of an axis undoes the first. The determinant
// can turn negative, so Emit and Write use its absolute value.
void Painter::Flip(bool x, bool y) {
    if (x) toScreen.xAxis = -toScreen.xAxis;
    if (y) toScreen.yAxis = -toScreen.yAxis;
}

// The index is read before the push, as it is the place the new liquid will get. Later sprites
// take the liquid through StateFor, while Fill and Write set a shading of their own.
void Painter::Pour(const Liquid& liquid, const Sprite& sprite) {
    base.shading = Shading::Liquid;
    base.pour = static_cast<int>(list.pours.size());
    list.pours.push_back({liquid, sprite.uv});
}

// `pose` applies first, in reference pixels, and the node's transform after it.
void Painter::Draw(const Sprite& sprite, const Color& color, const Affine& pose) {
    Emit(StateFor(sprite), toScreen * pose, {sprite.bounds, sprite.uv, color});
}

void Painter::Fill(const Rect& rect, const Color& color) {
    DrawState state = base;
    state.shading = Shading::Plain;
    state.blends = false;
    Emit(state, toScreen, {.rect = rect, .color = color});
}

void Painter::Stretch(const Sprite& sprite, const Rect& rect, const Color& color) {
    Emit(StateFor(sprite), toScreen, {rect, sprite.uv, color});
}

// Cuts the sprite and the rectangle by four lines on each axis and stretches the nine cells
// between them. A cell without width or height, as beside a border of 0, is dropped in Emit.
void Painter::Slice(const Sprite& sprite, const Rect& rect, const Color& color, float borderScale) {
    const Vec2 low(sprite.border.left, sprite.border.bottom), high(sprite.border.right, sprite.border.top);
    // Both axes shrink alike, so that round corners stay round.
    for (const int axis : {0, 1}) {
        // Borders of 30 and 30 in a width of 40 bring the scale down to 40 / 60, which leaves the
        // middle column no width.
        const float borders = low[axis] + high[axis];
        if (borders > 0) borderScale = std::min(borderScale, rect.Size()[axis] / borders);
    }
    if (borderScale <= 0) return;

    const Rect inner = PartOf(sprite.uv, low / sprite.Size(), 1.0f - high / sprite.Size());
    const std::array uvs{sprite.uv.min, inner.min, inner.max, sprite.uv.max};
    const std::array lines{rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            Emit(StateFor(sprite), toScreen, {cell(lines), cell(uvs), color});
        }
    }
}

// Starts at or before the rectangle's corner and trims each tile together with its uv. With tiles
// of 100, an offset of 0.25 and a width of 200, the start lies at -25 and ceil(2.25) = 3 columns
// show 75, 100 and 25.
void Painter::Tile(const Sprite& sprite, const Rect& rect, const Color& color, float scale, Vec2 offset) {
    const Vec2 tile = sprite.Size() * scale;
    // A size of 0 would divide by zero below, and a tiny one would make a huge number of quads.
    if (tile.x < 1 || tile.y < 1) return;
    // The fraction of a negative offset is positive too, -0.25 giving 0.75, so no gap opens at the
    // lower left.
    const Vec2 start = rect.min - glm::fract(offset) * tile;
    const Vec2 count = glm::ceil((rect.max - start) / tile);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = start + Vec2(column, row) * tile;
            const Rect shown{glm::max(corner, rect.min), glm::min(start + Vec2(column + 1, row + 1) * tile, rect.max)};
            const Rect uv = PartOf(sprite.uv, (shown.min - corner) / tile, (shown.max - corner) / tile);
            Emit(StateFor(sprite), toScreen, {shown, uv, color});
        }
    }
}

void Painter::Write(Texture& atlas, const Glyph& glyph, Vec2 pen, float fontSize, float weight, const Color& color) {
    // The root of the area's scale is one factor for both axes, their geometric mean when a scale
    // is uneven.
    const float screenPixelsPerEm = fontSize * std::sqrt(std::abs(toScreen.Determinant()));
    constexpr float kHeaviest = Font::kReach * 0.8f;
    // At this limit the edge value below is 0.5 - 0.8 / 2 = 0.1, still above 0, the lowest value
    // that a texel can have.
    weight = std::min(weight, kHeaviest);

    // Most of a glyph's margin stays empty, and is left out but for a soft edge.
    constexpr float kSoftEdge = 1.5f;
    // The share to leave out on each side. The soft edge is turned from screen pixels into ems to
    // match the reach, and the 0 keeps small text from growing past its box. Bounds and uv must
    // lose the same share, or the glyph would be stretched.
    const Vec2 spare = std::max(0.0f, Font::kReach - weight - kSoftEdge / screenPixelsPerEm) / glyph.bounds.Size();
    const Rect inked = PartOf(glyph.bounds, spare, 1.0f - spare);

    DrawState state = base;
    state.texture = &atlas;
    state.shading = Shading::Glyph;
    // The field goes from 0 to 1 over this many ems, so a weight lowers the edge value by weight /
    // fieldSpan.
    const float fieldSpan = 2 * Font::kReach;
    Emit(state, toScreen,
         {.rect = {pen + inked.min * fontSize, pen + inked.max * fontSize},
          .uv = PartOf(glyph.uv, spare, 1.0f - spare),
          .color = color,
          .edge = {0.5f - weight / fieldSpan, fieldSpan * screenPixelsPerEm}});
}

// A liquid has an alpha of its own, so even an opaque sprite blends under it. The state holds a
// bare pointer, which does not keep the texture alive.
DrawState Painter::StateFor(const Sprite& sprite) const {
    DrawState state = base;
    state.texture = sprite.texture.get();
    state.blends = !sprite.opaque || base.shading == Shading::Liquid;
    return state;
}

void Painter::Emit(DrawState state, const Affine& transform, const Patch& patch) {
    const auto& [rect, uv, color, edge] = patch;
    const float alpha = std::min(1.0f, color.a * setting.alpha);
    const Rect bounds = BoundsOf(transform, rect);
    const Vec2 size = rect.Size();
    const float area = std::abs(transform.Determinant()) * size.x * size.y;
    // Two negative sides would give a positive area, hence the test of the width. Written as
    // !(area > 0), the other test also drops an area that is not a number.
    if (alpha < kLeastAlpha || size.x <= 0 || !(area > 0) || !bounds.Overlaps(setting.clip)) return;

    const auto bytes = Premultiplied(color, alpha);
    // The corners go round the rectangle, as Polygon needs to find its edges.
    const Quad quad{{{transform * rect.min, uv.min, bytes, edge},
                     {transform * Vec2(rect.max.x, rect.min.y), {uv.max.x, uv.min.y}, bytes, edge},
                     {transform * rect.max, uv.max, bytes, edge},
                     {transform * Vec2(rect.min.x, rect.max.y), {uv.min.x, uv.max.y}, bytes, edge}}};
    state.blends = state.blends || alpha < 1 || area < kLeastUnblendedArea;

    const Rect screen{{0, 0}, list.ScreenSize()};
    const bool clipped = !cuts.empty() || (setting.clip != screen && !Holds(setting.clip, bounds));
    constexpr Vec2 kRounding(0.1f, 0.1f);
    // An unturned quad fills its bounds. A turned one could have bounds around the screen and
    // still leave corners of it bare.
    const bool fillsScreen = !clipped && !state.blends && transform.xAxis.y == 0 && transform.yAxis.x == 0 &&
                             Holds(bounds, {kRounding, screen.max - kRounding});
    // A cover with a hole, such as the curtain between scenes, leaves only the hole of what lies below it to draw.
    if (fillsScreen && state.masking == Masking::None) list.Cover();
    // Both calls must come before the quad is added, or it would be forgotten or cut along with
    // the rest.
    if (fillsScreen && state.masking == Masking::Outside) list.CoverOutside(masks.bounds);
    if (clipped || ReachesIntoMasks(bounds)) return EmitCut(state, quad, bounds);
    list.Add(state, quad, bounds);
}

void Painter::EmitCut(const DrawState& state, const Quad& quad, const Rect& bounds) {
    const Rect& clip = setting.clip;
    Polygon polygon(quad);
    polygon.KeepWithin(clip);
    // Cuts are in reference pixels around the node, so they follow toScreen, flips included, and
    // not the `pose` of a Draw.
    const Affine fromScreen = toScreen.Inverse();
    for (const Cut& cut : cuts) {
        // A normal goes through the inverse transpose, to stay square to its line under an uneven scale.
        const Vec2 normal(glm::dot(fromScreen.xAxis, cut.normal), glm::dot(fromScreen.yAxis, cut.normal));
        polygon.Keep({toScreen * cut.point, normal});
    }
    const Rect shown = Overlap(bounds, clip);
    if (!ReachesIntoMasks(shown)) return polygon.ForEachQuad([&](const Quad& part) { list.Add(state, part, shown); });

    // Only what lies around the masks' solid part can show: the bands above and below it, and the sides between.
    const Rect& solid = masks.solid;
    // With `shown` from 0 to 100 both ways and `solid` from 40 to 60, these are two bands of 100
    // by 40 and two sides of 40 by 20. They do not overlap, so nothing blends twice.
    const Rect around[] = {{{shown.min.x, solid.max.y}, shown.max},
                           {shown.min, {shown.max.x, solid.min.y}},
                           {{shown.min.x, solid.min.y}, {solid.min.x, solid.max.y}},
                           {{solid.max.x, solid.min.y}, {shown.max.x, solid.max.y}}};
    for (const Rect& band : around) {
        const Rect piece = Overlap(band, shown);
        if (!HasArea(piece)) continue;
        // KeepWithin cuts in place, so each band starts from a copy.
        Polygon part = polygon;
        part.KeepWithin(piece);
        part.ForEachQuad([&](const Quad& cut) { list.Add(state, cut, piece); });
    }
}

// Under Masking::Inside the solid part is just what shows, so it must not be left out.
bool Painter::ReachesIntoMasks(const Rect& bounds) const {
    return base.masking == Masking::Outside && HasArea(masks.solid) && bounds.Overlaps(masks.solid);
}

}  // namespace pup
