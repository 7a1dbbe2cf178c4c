// Markup, line breaking and measures, none of which needs a graphics context.
#include "engine/text/text.h"

#include <gmock/gmock.h>

#include "engine/scene/asset_error.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "platform/files.h"

namespace pup {
namespace {

// Drops weight and colour, so that texts can be compared by their code points alone.
std::u32string Codes(const std::vector<Letter>& letters) {
    std::u32string codes;
    for (const Letter& letter : letters) codes += letter.code;
    return codes;
}

TEST(Markup, KeepsWhatIsNotATagAndSurvivesBadBytes) {
    // Closing tags with nothing to close stay as text, as do colours with five digits or with
    // digits that are not hexadecimal. In the last case the cut-off sequence E2 82, the stray 80
    // and the unfinished C3 each become one replacement character.
    const std::pair<const char*, std::u32string> cases[] = {
        {"<b>¡Sí</b> 犬🐶", U"¡Sí 犬🐶"},
        {"I <3 a < b </b></color>", U"I <3 a < b </b></color>"},
        {"<color=#12345>x<color=#GG0000>", U"<color=#12345>x<color=#GG0000>"},
        {"a\xE2\x82z\x80\xC3", U"a\uFFFDz\uFFFD\uFFFD"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(Codes(ReadLetters(text, true)), expected) << text;
}

TEST(Markup, TagsNest) {
    const auto letters = ReadLetters("<color=#FF0000>a<b><color=#00000080>b</color>c</b></color>d", true);
    ASSERT_EQ(letters.size(), 4u);
    // Six digits get full opacity, FF0000 becoming 0xFF0000FF, while eight digits bring their own
    // alpha. Closing the inner colour returns to the outer one, and outside both there is no
    // colour at all.
    EXPECT_THAT(letters[0], testing::FieldsAre(U'a', false, 0xFF0000FF));
    EXPECT_THAT(letters[1], testing::FieldsAre(U'b', true, 0x00000080));
    EXPECT_THAT(letters[2], testing::FieldsAre(U'c', true, 0xFF0000FF));
    EXPECT_THAT(letters[3], testing::FieldsAre(U'd', false, std::nullopt));
}

TEST(Markup, WhatAPlayerTypedStaysAsTyped) {
    for (const std::string typed : {"<b>Rex", "</b>", "<<b>", "Rex<", "<color=#00000000>é"}) {
        // The escaped text sits inside a real tag, so a typed closing tag would end the outer one
        // if escaping missed it. Stripping must remove the outer tag and undo the escaping as
        // well.
        const std::string line = "<b>" + EscapeMarkup(typed) + "</b>";
        EXPECT_EQ(StripMarkup(line), typed);
        EXPECT_EQ(Codes(ReadLetters(line, true)), Codes(ReadLetters(typed, false)));
    }
}

class Lettering : public testing::Test {
protected:
    TextLayout Lay(std::string_view text, const TextLayout::Options& options) {
        return TextLayout::Of(ReadLetters(text, true), font, options);
    }
    // Measured at font size 20 on a single line; a test that lays text at another size has to
    // allow for the ratio.
    float WidthOf(std::string_view text) { return Lay(text, {.fontSize = 20, .wrap = false}).size.x; }

    Font font{AssetFolder() / "font.otf"};
};

TEST_F(Lettering, BreaksLines) {
    // A space at a break stays on its line but does not count against the width. A word too long
    // for the box is split between letters, and a hyphen allows a break after it. The space before
    // an exclamation mark does not, so the whole word moves down with it. A box too narrow for one
    // letter still takes one per line, and an empty text still has one line.
    const std::tuple<const char*, const char*, const char*> cases[] = {// The text, what just fits on a line, the lines.
                                                                       {"good dog food", "good dog", "good dog |food|"},
                                                                       {"a\n\nb\n", "wide", "a||b||"},
                                                                       {"0000000", "000", "000|000|0|"},
                                                                       {"ice-cream", "ice-cre", "ice-|cream|"},
                                                                       {"bon chien !", "bon chien", "bon |chien !|"},
                                                                       {"ab", "", "a|b|"},
                                                                       {"", "wide", "|"}};
    for (const auto& [text, fitting, expected] : cases) {
        std::string lines;
        // The extra unit keeps rounding from pushing the fitting text over the edge. The zero
        // height cuts off no lines.
        for (const auto& line : Lay(text, {.fontSize = 20, .box = {WidthOf(fitting) + 1, 0}}).lines) {
            // The cast to char is enough because these cases are plain ASCII.
            for (const auto& placed : line.letters) lines += static_cast<char>(placed.letter.code);
            lines += '|';
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(Lettering, ShrinksJustEnoughAndNeverBelowItsLeast) {
    // The box is as wide as the word at size 20, while the text starts at 40. Width grows with
    // size, so the word has to shrink to about 20 and not be split to stay larger.
    TextLayout::Options options{.fontSize = 40, .minFontSize = 10, .box = {WidthOf("Congratulations"), 500}};
    const TextLayout word = Lay("Congratulations", options);
    EXPECT_EQ(word.lines.size(), 1u);
    EXPECT_NEAR(word.fontSize, 19.5f, 0.5f);
    EXPECT_EQ(Lay("Hi", options).fontSize, 40);

    options.box.y = 60;
    // The lower bound shows that the text shrinks no further than it must: it still fills over two
    // thirds of the 60 allowed.
    EXPECT_THAT(Lay("one two three four five six", options).size.y, testing::AllOf(testing::Gt(40), testing::Le(60)));
    // This cannot fit even at the least size, so the size stops at 10 and the text overflows.
    EXPECT_EQ(Lay(std::string(500, 'w'), options).fontSize, 10);
}

TEST_F(Lettering, Kerns) {
    // A next letter of 0 asks for the advance without kerning.
    EXPECT_LT(font.Advance('T', 'o'), font.Advance('T', 0) - 0.02f);
}

TEST_F(Lettering, ATextMeasuresItselfInItsNodesUnitsAndFollowsItsFields) {
    World world;
    auto& text = AddWorldCanvas(world.SceneRoot(), "Canvas", {0, 0}, 0).AddChild("Label").Add<Text>();
    text.fontSize = 20;
    text.text = "<color=#FF0000>good</color> dog";
    EXPECT_EQ(text.PreferredWidth(), WidthOf("good dog"));
    // The node is now exactly as wide as its text, so the end of the text lies at half the width
    // from the middle, and one more letter forces a second line.
    text.node.size.x = text.PreferredWidth();
    const float oneLine = text.PreferredHeight();
    EXPECT_NEAR(text.EndOfText().x, text.node.size.x / 2, 0.01f);
    text.text = "good dogs";
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 2 * oneLine);

    // Outside the canvas the same text measures itself in world units, hence the division.
    text.node.SetParent(world.SceneRoot());
    EXPECT_FLOAT_EQ(text.PreferredWidth(), WidthOf("good dogs") / kPixelsPerUnit);
}

TEST_F(Lettering, AFullAtlasMakesRoomBetweenFrames) {
    // Asks for new glyphs until one finds no place. The limit of 2000 turns an atlas that never
    // fills into a failed test instead of an endless loop.
    char32_t code = U'一';
    while (font.Find(code)) ASSERT_LT(++code, U'一' + 2000);
    // The very character that was refused must fit after recycling.
    font.Recycle();
    EXPECT_TRUE(font.Find(code));
}

TEST(Font, AMissingFileIsNamed) {
    EXPECT_THAT([] { Font font("lost.otf"); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("lost.otf")));
}

}  // namespace
}  // namespace pup
