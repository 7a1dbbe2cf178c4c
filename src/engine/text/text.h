#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"

namespace pup {

// Shows a text in its node's rectangle. Sizes are reference pixels; set the fields freely, the layout follows.
class Text : public Drawable {
public:
    enum class Align { Left, Centre, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    // In the node's units and at the full font size: the width without wrapping, the height when wrapped to the node.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // Where a caret after the last character has its middle, in the node's space.
    Vec2 EndOfText();
    // What a reader sees: the text without its tags.
    std::string PlainText() const;

    void Paint(Painter& painter) override;

    std::string text;
    bool markup = true;  // Off for what a player typed; see also EscapeMarkup.
    float fontSize = 28;
    float minFontSize = 0;  // Above 0, the text shrinks as far as this to fit.
    bool wrap = true;       // A node without a width never wraps or shrinks.
    float lineSpacing = 1;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool outlined = false;  // A round edge in proportion to the size, a little heavier below.
    Color outlineColor = Color::Hex(0x5A3130);

private:
    // A layout, and what it was made from.
    struct CachedLayout {
        const TextLayout& Of(const Text& owner, const TextLayout::Options& wanted);

        TextLayout layout;
        TextLayout::Options options;
        std::string text;
        bool markup = false;
    };

    TextLayout::Options OptionsFor(Vec2 box) const;
    Vec2 MeasureAt(float width) const;
    Vec2 StartOfLine(const Rect& box, size_t line) const;
    void PaintLetters(Painter& painter, const Rect& box, bool asOutline) const;

    CachedLayout shown;
    // Layout groups measure in every frame.
    mutable CachedLayout wrapped, unwrapped;
};

}  // namespace pup
