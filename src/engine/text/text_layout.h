#pragma once

#include <vector>

#include "engine/scene/geometry.h"
#include "engine/text/markup.h"

namespace pup {

class Font;

// Letters broken into lines, in the units of the font size.
struct TextLayout {
    struct Options {
        float fontSize = 0;
        float minFontSize = 0;  // Above 0, the size shrinks as far as this until the text fits the box.
        Vec2 box{0, 0};
        bool wrap = true;
        float lineSpacing = 1;

        bool operator==(const Options&) const = default;
    };

    struct PlacedLetter {
        Letter letter;
        float x = 0;  // From the start of its line.
    };

    struct Line {
        std::vector<PlacedLetter> letters;
        float width = 0;  // Without the spaces at its end.
        float end = 0;    // With them.
    };

    // Lines break at newlines and, when wrapping, after spaces and hyphens, or else inside a word that is too long.
    static TextLayout Of(const std::vector<Letter>& letters, Font& font, const Options& options);

    // How far below the top of the block the middle of a line lies.
    float MiddleOf(size_t line) const;

    std::vector<Line> lines;
    float fontSize = 0;
    float linePitch = 0;
    Vec2 size{0, 0};
    bool splitsWord = false;
};

}  // namespace pup
