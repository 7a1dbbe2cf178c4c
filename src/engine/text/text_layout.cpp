#include "engine/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/text/font.h"

namespace pup {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr float kBoldAdvance = 0.03f;
// A box sized from a text's own measure must hold it, whatever rounding did to either.
constexpr float kSlack = 0.01f;

// French sets these marks off with a space, yet they never open a line.
bool ClingsToPrevious(char32_t code) {
    return std::u32string_view(U"!?:;\u00BB").find(code) != std::u32string_view::npos;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    return (before == ' ' || before == '-') && after != ' ' && !ClingsToPrevious(after);
}

// Takes the next line off the front of a paragraph.
void TakeLine(std::span<const Letter>& rest, Font& font, const TextLayout::Options& options, TextLayout& layout) {
    TextLayout::Line& line = layout.lines.emplace_back();
    size_t breakAt = 0;
    float widthAtBreak = 0;
    for (size_t at = 0; at < rest.size(); ++at) {
        const Letter& letter = rest[at];
        if (at > 0 && MayBreakBetween(rest[at - 1].code, letter.code)) {
            breakAt = at;
            widthAtBreak = line.width;
        }
        const char32_t next = at + 1 < rest.size() ? rest[at + 1].code : 0;
        const float advance = font.Advance(letter.code, next) + (letter.bold ? kBoldAdvance : 0);
        const float end = line.end + advance * layout.fontSize;
        if (options.wrap && at > 0 && letter.code != ' ' && end > options.box.x + kSlack) {
            if (breakAt == 0) {
                layout.splitsWord = true;
            } else {
                line.letters.resize(breakAt);
                line.end = line.width = widthAtBreak;
            }
            break;
        }
        line.letters.push_back({letter, line.end});
        line.end = end;
        if (letter.code != ' ') line.width = end;
    }
    rest = rest.subspan(line.letters.size());
    layout.size.x = std::max(layout.size.x, line.width);
}

TextLayout AtSize(const std::vector<Letter>& letters, Font& font, const TextLayout::Options& options, float fontSize) {
    TextLayout layout{.fontSize = fontSize, .linePitch = fontSize * kLineHeight * options.lineSpacing};
    for (auto start = letters.begin();;) {
        const auto end = std::ranges::find(start, letters.end(), U'\n', &Letter::code);
        std::span<const Letter> paragraph(start, end);
        do {
            TakeLine(paragraph, font, options, layout);
        } while (!paragraph.empty());
        if (end == letters.end()) break;
        start = end + 1;
    }
    layout.size.y = fontSize * kLineHeight + (layout.lines.size() - 1) * layout.linePitch;
    return layout;
}

bool Fits(const TextLayout& layout, Vec2 box) {
    // A single line needs room for its letters only, not for the gap to a next one.
    const float height = layout.lines.size() == 1 ? layout.fontSize : layout.size.y;
    return !layout.splitsWord && layout.size.x <= box.x + kSlack && height <= box.y + kSlack;
}

}  // namespace

TextLayout TextLayout::Of(const std::vector<Letter>& letters, Font& font, const Options& options) {
    // A share of the size, so that it suits pixels and world units alike.
    constexpr float kShrinkStep = 0.96f;
    TextLayout layout = AtSize(letters, font, options, options.fontSize);
    while (options.minFontSize > 0 && layout.fontSize > options.minFontSize && !Fits(layout, options.box)) {
        layout = AtSize(letters, font, options, std::max(options.minFontSize, layout.fontSize * kShrinkStep));
    }
    return layout;
}

float TextLayout::MiddleOf(size_t line) const {
    return fontSize * kLineHeight / 2 + line * linePitch;
}

}  // namespace pup
