/*
 * Runs tweens, paths, animators and skeletons over stretches of game time and checks where things
 * stand and which callbacks came. The fixture offers a node to move and a separate component to
 * own the tweens, so hiding the node does not touch the owner. Callbacks append to one shared log,
 * where a missing, repeated or misplaced one shows up at once. Tests move time on with Run and
 * look at the state in between.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/anim/path.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/engine_fixture.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_error.h"

namespace pup {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AnimationTest : public EngineFixture {
protected:
    Node& node = Root().AddChild("mover");
    Component& owner = Root().AddChild("owner").Add<Component>();
    std::vector<std::string> log;
};

TEST_F(AnimationTest, ATweenReadsItsStartAfterItsDelayAndGoesOnWhileHidden) {
    bool done = false;
    Animate(owner, node).MoveToX(10, 1).After(1).OnComplete([&] { done = true; });
    Run(0.5f);
    // The node moves while the tween is still waiting, so it must set off from x 2: half way
    // through it stands at 2 + 0.75 * 8 = 8. Only x is driven, so y keeps the 7.
    node.position = {2, 7};
    node.Hide();
    Run(1);
    EXPECT_NEAR(node.position.x, 8, 0.01f);  // Out-quad is three quarters there at half time.
    EXPECT_FALSE(done);
    Run(0.5f);
    EXPECT_EQ(node.position, Vec2(10, 7));
    EXPECT_TRUE(done);
}

// The routine goes on only when the tween completes. It stays suspended across frames, so the
// owner and the log it refers to have to outlive it.
Routine MoveThenNote(Component& owner, Ref<Node> node, std::vector<std::string>& log) {
    co_await Animate(owner, *node).MoveTo({1, 1}, 1);
    log.push_back("arrived");
}

TEST_F(AnimationTest, AKilledTweenNeverCompletes) {
    owner.Start(MoveThenNote(owner, node, log));
    Run(0.5f);
    // The routine waiting on this tween is never resumed, not even during the second run, which
    // logs just one arrival.
    KillTweens(node);
    Run(1);
    EXPECT_TRUE(log.empty());

    owner.Start(MoveThenNote(owner, node, log));
    Run(1);
    EXPECT_THAT(log, ElementsAre("arrived"));
}

TEST_F(AnimationTest, ALoopingTweenGoesBackAndForth) {
    Animate(node).ScaleTo(3, 1).With(Ease::Linear).Forever(Looping::BackAndForth);
    // Three full rounds end at scale 3. The fourth runs backwards and is a quarter done: 3 - 0.25
    // * 2 = 2.5.
    Run(3.25f);
    EXPECT_NEAR(node.scale.x, 2.5f, 0.01f);
}

TEST(EaseTest, EveryCurveButTheStepIsContinuous) {
    constexpr int kSteps = 1000;
    // The loop relies on the order of the enum: a curve placed outside InSine to OutElastic would
    // not be checked.
    for (int ease = static_cast<int>(Ease::InSine); ease <= static_cast<int>(Ease::OutElastic); ++ease) {
        for (int step = 0; step < kSteps; ++step) {
            const auto at = [&](int place) {
                return Eased(static_cast<Ease>(ease), static_cast<float>(place) / kSteps);
            };
            // Neighbours are a thousandth apart, so the limit allows a slope of about 30 and still
            // catches a jump.
            ASSERT_NEAR(at(step), at(step + 1), 0.03f) << "ease " << ease << " at " << step;
        }
    }
}

TEST(PathTest, PassesThroughItsPointsEvenWhenOneIsRepeated) {
    // The position counts by length: the repeated point adds a stretch of length zero that takes
    // no share, so the top of the arc lies at one half.
    const Path arc({{0, 0}, {0, 0}, {2, 3}, {4, 0}});
    EXPECT_EQ(arc.At(0), Vec2(0, 0));
    EXPECT_LT(Distance(arc.At(0.5f), {2, 3}), 0.01f);
    EXPECT_EQ(arc.At(1), Vec2(4, 0));
    // This path has no length at all and must still return its point.
    EXPECT_EQ(Path({{1, 1}, {1, 1}}).At(0.5f), Vec2(1, 1));
}

TEST_F(AnimationTest, AnAnimatorRaisesEventsOnceAndStartsAfreshWhenShownAgain) {
    auto& animator = node.Add<Animator>();
    animator.defaultState = "Open";
    // The event is added after the end callback but lies earlier in time, so "half" has to come
    // first. Both come once, although the run lasts twice the length of the state.
    animator.AddState("Open", 1)
        .Track(node, Channel::Scale, {{0, 0}, {1, 2}})
        .AtEnd([&] { log.push_back("opened"); })
        .Event(0.5f, [&] { log.push_back("half"); });
    animator.AddState("Close", 1).AtEnd(Call(node, &Node::Hide));
    Run(2);
    EXPECT_THAT(log, ElementsAre("half", "opened"));
    EXPECT_EQ(node.scale.x, 2);

    animator.Play("Close");
    Run(1);
    EXPECT_FALSE(node.IsActive());
    // Showing the node starts the default state over at time 0, and its first key is applied at
    // once, without a frame in between.
    node.Show();
    EXPECT_EQ(node.scale.x, 0);
}

class SkeletonTest : public AnimationTest {
protected:
    // The hand sits 100 rig units from the root, which is one unit in the world. Swing turns the
    // root by 90 degrees in a second and so carries the hand from (1, 0) to (0, 1). Drop moves no
    // bone but empties the slot at half a second. The skin leafy has no pieces of its own and only
    // includes green.
    Skeleton& AddSkeleton() {
        WriteAsset("rigs/arm.json", R"({
            "bones": [{"name": "root", "parent": -1, "pose": [0, 0, 0, 1, 1]},
                      {"name": "hand", "parent": 0, "pose": [100, 0, 0, 1, 1]}],
            "slots": [{"name": "held", "bone": 1, "color": [1, 1, 1, 1], "shows": "item"}],
            "skins": {
                "default": {"pieces": [{"slot": 0, "key": "item", "sprite": "red", "pose": [0, 0, 0, 1, 1]}]},
                "green": {"pieces": [{"slot": 0, "key": "item", "sprite": "green", "pose": [0, 0, 0, 1, 1]}]},
                "leafy": {"includes": ["green"]}},
            "animations": {
                "swing": {"duration": 1, "events": [[0.5, "whoosh"]],
                          "tracks": [{"target": 0, "property": "rotation", "keys": [[0, 0, "Linear"], [1, 90, "Linear"]]}]},
                "drop": {"duration": 1, "switches": [{"slot": 0, "keys": [[0.5, null]]}]}}})");
        auto& skeleton = node.Add<Skeleton>("arm");
        skeleton.event.Connect([this](const std::string&, const std::string& name) { log.push_back(name); });
        skeleton.completed.Connect([this](const std::string& name) { log.push_back(name); });
        return skeleton;
    }
};

TEST_F(SkeletonTest, ALoopCompletesEachRoundAndAReplacedAnimationNever) {
    Skeleton& skeleton = AddSkeleton();
    skeleton.Loop("swing");
    // Whoosh comes at 0.5, 1.5 and 2.5 and the rounds complete at 1 and 2. The third round is cut
    // short, so it must not be logged as completed.
    Run(2.75f);
    skeleton.Play("drop");
    Run(3);
    EXPECT_THAT(log, ElementsAre("whoosh", "swing", "whoosh", "swing", "whoosh", "drop"));
}

TEST_F(SkeletonTest, BonesFollowTheirKeysAndBlendIntoTheNextAnimation) {
    Skeleton& skeleton = AddSkeleton();
    skeleton.Play("swing");
    Run(2);
    EXPECT_LT(Distance(skeleton.BoneWorldPosition("hand"), {0, 1}), 1e-4f);
    skeleton.Play("drop");
    // Starting the next animation does not make the hand jump. Drop has no track for it, so it
    // blends back to its rest pose and is there within a quarter of a second.
    EXPECT_LT(Distance(skeleton.BoneWorldPosition("hand"), {0, 1}), 1e-4f);
    Run(0.25f);
    EXPECT_LT(Distance(skeleton.BoneWorldPosition("hand"), {1, 0}), 1e-4f);
}

TEST_F(SkeletonTest, SkinsLieOverTheDefaultAndMissingNamesAreReported) {
    Skeleton& skeleton = AddSkeleton();
    EXPECT_EQ(skeleton.ShownIn("held")->name, "red");
    // Default is named last and still does not cover the green piece that leafy brings in.
    skeleton.SetSkins({"leafy", "default"});
    EXPECT_EQ(skeleton.ShownIn("held")->name, "green");
    skeleton.Play("drop");
    Run(1);
    EXPECT_EQ(skeleton.ShownIn("held"), nullptr);

    EXPECT_THAT([&] { skeleton.SetSkin("blue"); },
                ThrowsMessage<AssetError>("rigs/arm.json: there is no skin \"blue\""));
    WriteAsset("rigs/torn.json", R"({"bones": [)");
    EXPECT_THAT([&] { node.Add<Skeleton>("torn"); }, ThrowsMessage<AssetError>(HasSubstr("rigs/torn.json")));
}

}  // namespace
}  // namespace pup
