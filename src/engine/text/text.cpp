/*
 * Lays out a text for a box, paints it and measures it, dividing by PixelsPerUnit where a result
 * is wanted in the node's units. CachedLayout lays the letters out again only when the text,
 * markup or options differ from the last time. Paint and EndOfText bring `shown` up to date first,
 * since StartOfLine and PaintLetters read it without checking.
 */
#include "engine/text/text.h"

#include "engine/render/painter.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"

namespace pup {
namespace {

// In ems. Capitals and digits sit on the middle of their line.
constexpr float kMiddleAboveBaseline = 0.36f;
constexpr float kBoldWeight = 0.016f;
constexpr float kOutlineWeight = 0.095f;
constexpr float kOutlineDrop = 0.03f;
// Light letters in a dark edge look thinner than they are.
constexpr float kOutlinedLetterWeight = 0.005f;
// In pixels, so that small text keeps a clear edge.
constexpr float kOutlineExtra = 1.25f;

// A tag's alpha scales the text's own: 0x80 on a text at 0.5 gives about 0.25.
Color ColorOf(const Letter& letter, const Color& plain) {
    return letter.rgba ? Color::Hex(*letter.rgba >> 8, plain.a * (*letter.rgba & 0xFF) / 255) : plain;
}

}  // namespace

float Text::PreferredWidth() const {
    return MeasureAt(0).x;
}

float Text::PreferredHeight() const {
    return MeasureAt(node.RectSize().x).y;
}

Vec2 Text::EndOfText() {
    const float unit = PixelsPerUnit();
    const Rect box{node.LocalRect().min * unit, node.LocalRect().max * unit};
    const TextLayout& laid = shown.Of(*this, OptionsFor(box.Size()));
    // `end` counts trailing spaces, so the caret moves when a space is typed.
    return (StartOfLine(box, laid.lines.size() - 1) + Vec2(laid.lines.back().end, 0)) / unit;
}

std::string Text::PlainText() const {
    return markup ? StripMarkup(text) : text;
}

void Text::Paint(Painter& painter) {
    if (text.empty() || color.a <= 0) return;
    const Rect box = painter.Box();
    shown.Of(*this, OptionsFor(box.Size()));
    // The edges of all letters go down first, so that none covers a neighbouring letter.
    if (outlined) PaintLetters(painter, box, true);
    PaintLetters(painter, box, false);
}

const TextLayout& Text::CachedLayout::Of(const Text& owner, const TextLayout::Options& wanted) {
    // The lines are empty only before the first layout, as even an empty text makes one line.
    if (layout.lines.empty() || options != wanted || markup != owner.markup || text != owner.text) {
        options = wanted;
        markup = owner.markup;
        text = owner.text;
        layout = TextLayout::Of(ReadLetters(text, markup), Font::Get(), options);
    }
    return layout;
}

TextLayout::Options Text::OptionsFor(Vec2 box) const {
    const bool bounded = box.x > 0;
    return {.fontSize = fontSize,
            .minFontSize = bounded ? minFontSize : 0,
            .box = box,
            .wrap = wrap && bounded,
            .lineSpacing = lineSpacing};
}

Vec2 Text::MeasureAt(float width) const {
    const float unit = PixelsPerUnit();
    TextLayout::Options options = OptionsFor({width * unit, 0});
    // The box has no height here, so a text allowed to shrink would go down to its minimum size.
    options.minFontSize = 0;
    return (width > 0 ? wrapped : unwrapped).Of(*this, options).size / unit;
}

Vec2 Text::StartOfLine(const Rect& box, size_t line) const {
    // Both alignments count 0, 1, 2 from the start of their axis.
    const auto share = [](auto alignment) { return static_cast<int>(alignment) / 2.0f; };
    const TextLayout& layout = shown.layout;
    const Vec2 spare = box.Size() - Vec2(layout.lines[line].width, layout.size.y);
    return {box.min.x + spare.x * share(align), box.max.y - spare.y * share(verticalAlign) - layout.MiddleOf(line)};
}

void Text::PaintLetters(Painter& painter, const Rect& box, bool asOutline) const {
    Font& font = Font::Get();
    const TextLayout& layout = shown.layout;
    const float size = layout.fontSize;
    const float letterWeight = outlined ? kOutlinedLetterWeight : 0;
    // At size 50 the edge weighs 0.095 + 1.25 / 50 = 0.12 em.
    const float weight = asOutline ? kOutlineWeight + kOutlineExtra / size : letterWeight;
    // Lowers the pen from the middle of the line to the baseline: by 18 at size 50, or 19.5 for
    // the outline.
    const float drop = (kMiddleAboveBaseline + (asOutline ? kOutlineDrop : 0)) * size;
    for (size_t line = 0; line < layout.lines.size(); ++line) {
        const Vec2 start = StartOfLine(box, line);
        for (const auto& [letter, x] : layout.lines[line].letters) {
            const Glyph* glyph = font.Find(letter.code);
            // The places were set by the layout, so skipping a glyph does not move the others.
            if (!glyph) continue;
            const Color fill = ColorOf(letter, color);
            painter.Write(font.Atlas(), *glyph, start + Vec2(x, -drop), size, weight + (letter.bold ? kBoldWeight : 0),
                          asOutline ? outlineColor.WithAlpha(outlineColor.a * fill.a) : fill);
        }
    }
}

}  // namespace pup
