#include "engine/engine_fixture.h"
#include "engine/text/text.h"
#include "frame/text_writer_ui.h"

namespace pup {
namespace {

class TextWriterTest : public EngineFixture {
protected:
    TextWriterTest() {
        Root().Add<TextWriterUI>();
        Root().Wake();
    }

    TextWriterUI::Writer Write(std::string words, bool keepRest = false) {
        return TextWriterUI::AddWriter_Static(text, std::move(words), 1, keepRest, true, [this] { ++completions; });
    }

    Text& text = Root().AddChild("Caption").Add<Text>();
    int completions = 0;
};

TEST_F(TextWriterTest, WritesWholeCharactersAndKeepsTheRestInPlace) {
    Write("été", true);
    Frame();
    EXPECT_EQ(text.text, "é<color=#00000000>té</color>");
    Run(1.5f);
    EXPECT_EQ(text.text, "ét<color=#00000000>é</color>");
    Run(5);
    EXPECT_EQ(text.text, "été");
    EXPECT_EQ(completions, 1);
}

TEST_F(TextWriterTest, AnEmptyOrHurriedTextCompletesOnceAndAReplacedOneNever) {
    Write("");
    Frame();
    EXPECT_EQ(completions, 1);

    Write("replaced");
    Write("hurried")->WriteAllAndDestroy();
    EXPECT_EQ(text.text, "hurried");
    Run(10);
    EXPECT_EQ(text.text, "hurried");
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace pup
