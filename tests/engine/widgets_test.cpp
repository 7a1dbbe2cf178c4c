/*
 * Drives buttons, colliders, scroll views, lists, input fields and layouts through queued pointer,
 * wheel and key events, and checks what they report and where things end up. An event takes effect
 * only when a frame is stepped, so a test queues, steps and then looks. Buttons add their signals
 * to one shared string, which shows order as well as number and is emptied on reading. Touches are
 * given in canvas units from the middle of the screen, while world positions are a hundredth of
 * that. Views, lists and buttons share the fixture's canvas, so later siblings lie over earlier
 * ones.
 */
#include "engine/physics/shapes.h"
#include "engine/pointer_fixture.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/list_view.h"
#include "engine/ui/press_map.h"
#include "engine/ui/size_fitter.h"
#include "platform/files.h"

namespace pup {
namespace {

using testing::ElementsAre;

class Widgets : public PointerFixture {
protected:
    // Widgets must not need game time.
    Widgets() { world.timeScale = 0; }

    Button& AddButton(Node& parent, const std::string& name, Vec2 at = {0, 0}) {
        auto& button = Place<Button>(parent, name, at, {100, 100});
        // The name is captured by value because the handler outlives this call.
        button.pressed.Connect([this, name] { heard += name + " down, "; });
        button.released.Connect([this] { heard += "up, "; });
        button.clicked.Connect([this] { heard += "click"; });
        return button;
    }
    std::string Heard() { return std::exchange(heard, ""); }

    ScrollView& AddScrollView(Node& parent, Axis axis) {
        auto& view = Place<ScrollView>(parent, "View", {0, 0}, {400, 400}, axis);
        // With 2000 units of content in a view of 400, the offset can run from 0 to 1600.
        view.SetContentLength(2000);
        return view;
    }

    // The string the buttons write to belongs to this class and ends before the world of the base
    // class. Clearing the world here ends the nodes while the string is still alive.
    void TearDown() override { world.Clear(); }

    std::string heard;
};

TEST_F(Widgets, AQuickDoubleTapTakesFourFramesAndEachPressKeepsItsPlace) {
    // All four events are queued before the first step, yet a frame takes only one press or
    // release. Otherwise a quick tap would begin and end within a frame and go unseen.
    for (const float x : {-100.0f, 100.0f}) {
        Queue(Touch::Down, {x, 0});
        Queue(Touch::Up, {x, 200});
    }
    for (const float x : {-1.0f, 1.0f}) {
        Step();
        EXPECT_TRUE(pointer.WasPressed() && pointer.IsHeld() && !pointer.WasReleased());
        EXPECT_THAT(pointer.WorldPosition(), IsAt(Vec2{x, 0}));
        Step();
        EXPECT_TRUE(pointer.WasReleased() && !pointer.IsHeld() && !pointer.WasPressed());
        EXPECT_THAT(pointer.WorldPosition(), IsAt(Vec2{x, 2}));
    }
    Step();
    EXPECT_FALSE(pointer.WasReleased());
}

TEST_F(Widgets, AButtonIsAlwaysReleasedButClicksOnlyWhenLetGoOnIt) {
    Button& button = AddButton(canvas, "A");
    Node& cover = Place<Blocker>(canvas, "Cover", {0, 0}, {720, 1280}).node;
    // The button reaches 50 units from its middle, so 45 is on it and 90 is off. Squashed to 0.8
    // it reaches only 40, and letting go at 45 must still click, since the finger never left its
    // place.
    const struct {
        const char* what;
        Action meanwhile;
        Vec2 letGoAt;
        bool clicks;
    } cases[] = {
        {"plain", [] {}, {45, 0}, true},
        {"slid within", [] {}, {-45, 0}, true},
        {"squashed from under the finger", [&] { button.node.SetScale(0.8f); }, {45, 0}, true},
        {"slid off", [] {}, {90, 0}, false},
        {"focus lost", [&] { pointer.Queue(FocusEvent{false}); }, {45, 0}, false},
        {"covered", [&] { cover.Show(); }, {45, 0}, false},
        {"disabled", [&] { button.SetEnabled(false); }, {45, 0}, false},
        {"cancelled", [&] { pointer.CancelClick(); }, {45, 0}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Undoes what the case before may have left: a visible cover, a disabled button or a
        // smaller one.
        cover.Hide();
        button.SetEnabled(true);
        button.node.SetScale(1);
        Do(Touch::Down, {45, 0});
        EXPECT_EQ(Heard(), "A down, ");
        EXPECT_EQ(pointer.Selected(), &button.node);
        test.meanwhile();
        Do(Touch::Up, test.letGoAt);
        EXPECT_TRUE(pointer.WasReleased());
        EXPECT_EQ(Heard(), test.clicks ? "up, click" : "up, ");
    }
}

TEST_F(Widgets, PressesGoByDrawingOrderAndADisabledButtonStillBlocks) {
    Button& first = AddButton(canvas, "First");
    Button& second = AddButton(canvas, "Second");
    Tap({0, 0});
    EXPECT_EQ(Heard(), "Second down, up, click");

    // The disabled button still takes the tap, so the first one underneath hears nothing and
    // nothing is selected.
    second.SetEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(pointer.Selected(), nullptr);

    first.node.Add<DrawGroup>().sortingOrder = 200;
    // The button destroys its own node while its click is being handled; the selection must then
    // be empty and not point to the dead node.
    first.clicked.Connect([&] { first.node.Destroy(); });
    Tap({0, 0});
    EXPECT_EQ(Heard(), "First down, up, click");
    EXPECT_EQ(pointer.Selected(), nullptr);
}

TEST_F(Widgets, APressHitsTheFrontColliderUnlessSomethingBlocksIt) {
    auto& front = Place<BoxCollider>(scene, "Front", {0, 0}, {2, 2});
    // The text's sorting order lifts this collider above the larger one, although that one is
    // added later.
    front.node.Add<Text>().sortingOrder = 7;
    auto& back = Place<BoxCollider>(scene, "Back", {0, 0}, {4, 4});
    int presses = 0;
    front.pressed.Connect([&] { ++presses; });
    // 150 units are 1.5 in the world: outside the front box, which reaches 1, but inside the back
    // one, which reaches 2.
    Tap({150, 0});
    EXPECT_EQ(pointer.ColliderUnder(), &back);
    Tap({0, 0});
    EXPECT_EQ(pointer.ColliderUnder(), &front);
    EXPECT_EQ(presses, 1);

    auto& popup = Place<Blocker>(canvas, "Popup", {0, 0}, {720, 1280});
    Tap({0, 0});
    EXPECT_EQ(pointer.ColliderUnder(), nullptr);
    EXPECT_EQ(presses, 1);

    // Scaled to zero, the popup covers nothing. No step or tap follows, so the answer comes from
    // the present state at the last touched point.
    popup.node.SetScale(0);
    front.pressable = false;
    EXPECT_EQ(pointer.ColliderUnder(), &back);
}

TEST_F(Widgets, ThePressMapFindsAWayToWhatIsPartlyHidden) {
    Button& peeking = AddButton(canvas, "Peeking", {0, 400});
    AddButton(canvas, "Covered", {-60, 400});
    AddButton(canvas, "OffScreen", {900, 0});
    // The panel spans x from -170 to 30. It hides all of Covered, which ends at -10, but leaves
    // the strip from 30 to 50 of Peeking free. The clipped button lies about 300 below the middle,
    // outside its view, which ends at 200.
    Place<Blocker>(canvas, "Panel", {-70, 400}, {200, 200});
    AddButton(AddScrollView(canvas, Axis::Vertical).content, "Clipped", {0, 500});
    Step();

    const auto pressables = PressMap().Pressables();
    ASSERT_EQ(pressables.size(), 1u);
    EXPECT_EQ(pressables[0].target, &peeking);
    // PointOn answers in screen coordinates and Tap adds half the screen again, so that half is
    // taken off first. Having no free point would throw here.
    Tap(PressMap().PointOn(peeking.node).value() - OnScreen({0, 0}));
    EXPECT_EQ(Heard(), "Peeking down, up, click");
}

TEST_F(Widgets, ADragScrollsInsteadOfClickingThenCoastsAndIsClamped) {
    ScrollView& view = AddScrollView(canvas, Axis::Vertical);
    // At offset 0 the top of the content meets the top of the view at 200, which puts the
    // content's middle at -800 and this item at -100, right under the finger.
    AddButton(view.content, "Item", {0, 700});
    Drag({0, -100}, {0, 100});
    EXPECT_NEAR(view.Offset(), 200, 0.1);
    Do(Touch::Up, {0, 100});
    // The button is released without a click, since the drag has taken the press over.
    EXPECT_EQ(Heard(), "Item down, up, ");
    Step(180);
    EXPECT_GT(view.Offset(), 400);
    EXPECT_FALSE(view.IsMoving());

    view.ScrollTo(0);
    pointer.Queue(WheelEvent{{0, -2}, OnScreen({0, 0})});
    Step(180);
    EXPECT_NEAR(view.Offset(), 220, 5);
    // Far more than the content allows, so the offset stops at 2000 - 400 = 1600. Shortening the
    // content to 500 then pulls it back to 100 on the next step.
    pointer.Queue(WheelEvent{{0, -100}, OnScreen({0, 0})});
    Step(180);
    EXPECT_EQ(view.Offset(), 1600);
    view.SetContentLength(500);
    Step();
    EXPECT_EQ(view.Offset(), 100);
}

TEST_F(Widgets, ADragGoesToTheViewOfItsAxisWhichCanBeSwitchedOffMeanwhile) {
    ScrollView& outer = AddScrollView(canvas, Axis::Vertical);
    ScrollView& inner = AddScrollView(outer.content, Axis::Horizontal);
    // The middle of the outer content lies at -800, so 800 brings the inner view to the middle of
    // the screen.
    inner.node.position = {0, 800};
    // Mostly vertical, so the outer view takes the drag although the finger went down on the inner
    // one.
    Drag({0, 0}, {10, 100});
    Step(60);
    Do(Touch::Up, {10, 100});
    Step(60);
    EXPECT_NEAR(outer.Offset(), 100, 0.1) << "a finger that rested leaves no speed";
    EXPECT_EQ(inner.Offset(), 0);

    Drag({0, 0}, {-100, 10});
    // Switching the view off ends its drag for good: neither the move made meanwhile nor the
    // release after it is back on changes the offset of 100.
    inner.SetEnabled(false);
    Do(Touch::Move, {-150, 10});
    inner.SetEnabled(true);
    Do(Touch::Up, {-190, 10});
    Step(60);
    EXPECT_NEAR(inner.Offset(), 100, 0.1);
    EXPECT_NEAR(outer.Offset(), 100, 0.1);
}

// Notes each index the list asks for, so a test sees which cells were bound, in which order, and
// that none was bound twice.
class Rows : public Component, public ListDelegate {
public:
    int GetNumberOfCells() const override { return count; }
    float GetCellViewSize(int) const override { return 100; }
    Node& GetCellView(ListView& list, int index) override {
        bindings.push_back(index);
        return list.TakeCell(row);
    }

    Template row{"Row", [](Node& parent) -> Node& { return parent.AddChild("Row"); }};
    int count = 50;
    std::vector<int> bindings;
};

TEST_F(Widgets, AListBindsItsVisibleCellsInOrderEvenWhileHiddenAndRecyclesThem) {
    auto& list = Place<ListView>(canvas, "List", {0, 0}, {400, 250});
    auto& rows = scene.Add<Rows>();
    list.SetDelegate(rows);
    list.node.Hide();
    list.Reload();
    EXPECT_THAT(std::exchange(rows.bindings, {}), ElementsAre(0, 1, 2));

    list.node.Show();
    // The window now covers 120 to 370, which is cells 1 to 3. Two of them are already bound, so
    // only 3 is asked for.
    list.ScrollTo(120);
    EXPECT_THAT(std::exchange(rows.bindings, {}), ElementsAre(3));
    // The end is at 5000 - 250 = 4750, where 47 to 49 are visible. The middle of cell 49 lies 200
    // below the top edge at 125, so at -75 units, or -0.75 in the world.
    list.ScrollToCell(49);
    EXPECT_THAT(std::exchange(rows.bindings, {}), ElementsAre(47, 48, 49));
    EXPECT_THAT(list.CellAt(49)->WorldPosition(), IsAt(Vec2{0, -0.75f}));
    EXPECT_THAT(list.CellAt(49)->RectSize(), IsAt(Vec2{400, 100}));
    // Still three nodes after showing seven different cells: those scrolled away were used again.
    EXPECT_EQ(list.content.Children().size(), 3u);

    rows.count = 1;
    list.Reload();
    Step();
    EXPECT_THAT(rows.bindings, ElementsAre(0));
    EXPECT_EQ(std::ranges::count_if(list.content.Children(), &Node::IsActive), 1);
}

TEST_F(Widgets, AFieldEditsWholeCharactersUpToItsLimitWhileFocused) {
    auto& field = Place<InputField>(canvas, "Name", {0, 0}, {300, 80});
    field.label = field.node.AddChild("Label").Add<Text>();
    field.placeholder = field.node.AddChild("Hint");
    field.characterLimit = 6;
    // No field has the focus yet, so this text is dropped and the hint stays.
    pointer.Queue(TextEvent{"early"});
    Tap({0, 0});
    EXPECT_TRUE(field.placeholder->IsActive());

    // The line break is dropped, which leaves five characters, so only one of the next four fits
    // the limit of 6. The limit counts characters, not bytes. Left then puts the cursor before the
    // last letter, so Backspace takes the one ahead of it. Delete at the end and Backspace at the
    // start change nothing.
    const std::pair<InputEvent, const char*> steps[] = {
        {TextEvent{"<b>é\nñ"}, "<b>éñ"},     {TextEvent{"üxyz"}, "<b>éñü"},  {KeyEvent{Key::Left}, "<b>éñü"},
        {KeyEvent{Key::Backspace}, "<b>éü"}, {TextEvent{"o"}, "<b>éoü"},     {KeyEvent{Key::Delete}, "<b>éo"},
        {KeyEvent{Key::Delete}, "<b>éo"},    {KeyEvent{Key::Home}, "<b>éo"}, {KeyEvent{Key::Backspace}, "<b>éo"},
    };
    for (const auto& [event, expected] : steps) {
        pointer.Queue(event);
        Step();
        EXPECT_EQ(field.label->text, expected);
    }
    // With markup off, a typed tag is shown as it is and does not turn the text bold.
    EXPECT_FALSE(field.label->markup);
    EXPECT_FALSE(field.placeholder->IsActive());
    EXPECT_TRUE(pointer.WantsText());
    Tap({0, 300});
    EXPECT_FALSE(pointer.WantsText());
}

TEST_F(Widgets, TheCaretStandsAtTheCursor) {
    const Font font(AssetFolder() / "font.otf");
    auto& field = Place<InputField>(canvas, "Name", {0, 0}, {300, 80});
    field.label = Place<Text>(field.node, "Label", {0, 0}, {300, 80});
    field.caret = field.node.AddChild("Caret");
    field.SetText("Biscuit");
    EXPECT_FALSE(field.caret->IsActive());
    Tap({0, 0});
    EXPECT_TRUE(field.caret->IsActive());
    // The text is centred, so its end is half its width to the right of the middle and its start
    // as far to the left.
    EXPECT_NEAR(field.caret->position.x, field.label->PreferredWidth() / 2, 1);
    pointer.Queue(KeyEvent{Key::Home});
    Step();
    EXPECT_NEAR(field.caret->position.x, -field.label->PreferredWidth() / 2, 1);
}

TEST_F(Widgets, ARowSkipsHiddenChildrenAndLeavesThemInPlaceOnceDisabled) {
    auto& row = Place<HorizontalLayout>(canvas, "Row", {0, 0}, {0, 0});
    row.spacing = {20, 0};
    row.padding = {10, 5};
    auto& fitter = row.node.Add<SizeFitter>();
    Node& left = Place<Blocker>(row.node, "Left", {0, 0}, {100, 40}).node;
    Place<Blocker>(row.node, "Hidden", {0, 0}, {500, 500}).node.Hide();
    Node& right = Place<Blocker>(row.node, "Right", {0, 0}, {60, 80}).node;
    // No step follows before the checks, so size and places must be set by the time both
    // components are off. The width is 10 + 100 + 20 + 60 + 10 = 200 and the height 80 + 2 * 5 =
    // 90; the hidden child adds neither width nor spacing.
    row.node.Wake();
    row.SetEnabled(false);
    fitter.SetEnabled(false);
    EXPECT_THAT(row.node.size, IsAt(Vec2{200, 90}));
    EXPECT_THAT(left.position, IsAt(Vec2{-40, 0}));

    // With the layout off, the gap is not closed: the right child stays at 60.
    left.Hide();
    Step();
    EXPECT_THAT(right.position, IsAt(Vec2{60, 0}));
}

TEST_F(Widgets, AFittedGridGivesAScrollViewItsLength) {
    ScrollView& view = AddScrollView(canvas, Axis::Vertical);
    view.content.Add<GridLayout>().spacing = {20, 10};
    view.content.Add<SizeFitter>();
    for (int index = 0; index < 5; ++index) Place<Blocker>(view.content, std::to_string(index), {0, 0}, {180, 200});
    Step();
    // Two cells of 180 and a gap of 20 fit in 400, a third does not, so five make three rows.
    // Those are 3 * 200 + 2 * 10 = 620 long, 220 more than the view.
    EXPECT_EQ(view.MaxOffset(), 220);
    EXPECT_THAT(view.content.Find("1")->WorldPosition(), IsAt(Vec2{1, 1}));
    EXPECT_THAT(view.content.Find("4")->WorldPosition(), IsAt(Vec2{-1, -3.2f}));
}

}  // namespace
}  // namespace pup
