#include <gmock/gmock.h>

#include "bot/sight.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "play/play_test.h"

namespace pup {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Node& AddBox(Node& parent, std::string name, Vec2 at, Vec2 size) {
    Node& box = parent.AddChild(std::move(name), at);
    box.size = size;
    return box;
}

// Lays a sheet of its own over the game, so that these tests do not depend on what the game shows.
class BotTest : public PlayTest {
protected:
    BotTest() {
        Launch();
        sheet = &World::Get().PersistentRoot().AddChild("Sheet");
        sheet->Add<Canvas>().sortingOrder = 1'000'000;
        sheet->Add<Blocker>();
    }

    void AddButton(Node& parent, const std::string& name, Vec2 at) {
        AddBox(parent, name, at, {100, 100}).Add<Button>().clicked.Connect([this, name] { clicks.push_back(name); });
    }

    Node* sheet;
    std::vector<std::string> clicks;
};

TEST_F(BotTest, PressesOnlyWhatAFingerCouldReach) {
    AddButton(*sheet, "Half covered", {0, 0});
    AddButton(*sheet, "Covered", {200, 0});
    AddButton(*sheet, "Far", {2000, 0});
    AddButton(*sheet, "Corner", {-310, 590});
    AddBox(*sheet, "Lid", {190, 0}, {400, 200}).Add<Blocker>();

    const std::string listing = RunScript("tap Half covered\n# a comment\n\ntap 50,50\ntap Sheet/Corner\nlist");
    EXPECT_THAT(clicks, ElementsAre("Half covered", "Corner", "Corner"));
    EXPECT_THAT(listing, HasSubstr("press Corner at 50,50"));
    EXPECT_THAT(listing, Not(HasSubstr("press Covered")));
    for (const char* name : {"Covered", "Far", "Lid", "Lid/Corner"}) EXPECT_FALSE(bot->TryTap(name)) << name;
}

TEST_F(BotTest, APressThatSlidesOffOrLosesTheFocusIsNoClick) {
    AddButton(*sheet, "Yes", {0, 0});
    RunScript("press Yes\nmove 10,10 0.2\nrelease\npress Yes\nunfocus\nrelease");
    EXPECT_TRUE(clicks.empty());
    RunScript("press Yes\nmove 10,10\nmove Yes 0.1\nrelease");
    EXPECT_THAT(clicks, ElementsAre("Yes"));
}

TEST_F(BotTest, ScrollsEitherWayWithoutClicking) {
    for (const Axis axis : {Axis::Vertical, Axis::Horizontal}) {
        clicks.clear();
        auto& list = AddBox(*sheet, "List", {0, 0}, {300, 300}).Add<ScrollView>(axis);
        list.SetContentLength(2000);
        const Vec2 last = axis == Axis::Vertical ? Vec2(0, -950) : Vec2(950, 0);
        AddButton(list.content, "Head", -last);
        AddButton(list.content, "Tail", last);
        for (const char* name : {"Tail", "Head"}) {
            bot->ScrollTo(list, name);
            bot->Tap(name);
        }
        EXPECT_THROW(bot->ScrollTo(list, "Absent"), BotFailure);
        EXPECT_THAT(clicks, ElementsAre("Tail", "Head"));
        list.node.Destroy();
    }
}

TEST_F(BotTest, TypesIntoTheFocusedFieldAndReadsItBack) {
    auto& field = AddBox(*sheet, "Field", {0, 0}, {400, 80}).Add<InputField>();
    field.label = AddBox(field.node, "Label", {0, 0}, {400, 80}).Add<Text>();
    EXPECT_THAT(RunScript("tap Field\ntype Señor Woof\nlist"), HasSubstr("text \"Señor Woof\""));
    field.node.Hide();
    EXPECT_FALSE(sight::ShowsText("Señor Woof"));
}

TEST_F(BotTest, ALineThatCannotBeDoneIsQuoted) {
    for (const std::string line :
         {"until Nothing", "move Nothing", "type unheard", "wait soon", "wait -1", "wait nan", "wait 1e30",
          "move 10,10 1e30", "tap", "dance now", "play chess", "shot /dev/null/picture.png"}) {
        EXPECT_THAT([&] { RunScript("wait 0\n" + line); }, ThrowsMessage<BotFailure>(HasSubstr("line 2: " + line)));
    }
}

TEST_F(BotTest, TimeIsSimulatedAndCounted) {
    bot->TakeStats();
    const DateTime start = bot->Clock().Now();
    EXPECT_THAT(RunScript("wait 2\nstats"), HasSubstr("{\"frames\": 120,"));
    EXPECT_NEAR(bot->Clock().Now().SecondsSince(start), 2, 0.001);
}

TEST_F(PlayTest, ASeedAndAStartTimeReplayARunExactlyInOneProcess) {
    std::vector<Picture> endings;
    for (int run = 0; run < 2; ++run) {
        const TemporaryFolder fresh;
        options.launch.dataFolder = fresh.Path();
        Launch();
        RunScript("monkey 150");
        endings.push_back(bot->Screenshot());
        bot.reset();
    }
    EXPECT_TRUE(endings[0].pixels == endings[1].pixels);
}

}  // namespace
}  // namespace pup
