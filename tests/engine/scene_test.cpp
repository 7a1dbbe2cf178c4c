/*
 * Checks the order in which nodes and components run their hooks, how long timed calls and
 * routines live, how scenes and pools replace or reuse nodes, and how transforms survive a change
 * of parent. A component that logs its hooks under its node's name supplies the evidence for
 * several tests. Taking the log empties it, so the next expectation covers only what happened
 * since. Time passes only when a test runs frames, so whatever shows up before that has happened
 * at once.
 */
#include <gmock/gmock.h>

#include "engine/engine_fixture.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"

namespace pup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// Writes its hooks to a log it does not own. Updates are left out, so running more frames adds
// nothing unless a state changes.
class Witness : public Component {
public:
    explicit Witness(Log& log) : log(log) {}

    Action onUpdate;

private:
    void Created() override { Note("created"); }
    void Enabled() override { Note("enabled"); }
    void Started() override { Note("started"); }
    void Disabled() override { Note("disabled"); }
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void Note(const char* hook) { log.push_back(node.name + " " + hook); }

    Log& log;
};

// The log is a base so that it outlives the engine, whose end runs the last hooks.
struct HasLog {
    Log log;
};

// HasLog must stay the first base: bases end in reverse order, and the engine's last hooks still
// write to the log.
class SceneTest : public HasLog, public EngineFixture {
protected:
    Witness& AddWitness(Node& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Witness>(log); }
    Log TakeLog() { return std::exchange(log, {}); }
};

TEST_F(SceneTest, HooksWaitForWiringAndRunParentFirstThenStartInTheChosenOrder) {
    Witness& parent = AddWitness(Root(), "parent");
    // The lower start order moves only Started ahead of the parent; Created and Enabled still go
    // from parent to child.
    AddWitness(parent.node, "child").startOrder = -1;
    Witness& hidden = AddWitness(parent.node, "hidden");
    hidden.node.Hide();
    EXPECT_THAT(log, IsEmpty());

    parent.node.Wake();
    EXPECT_THAT(TakeLog(), ElementsAre("parent created", "parent enabled", "child created", "child enabled"));
    Frame();
    EXPECT_THAT(TakeLog(), ElementsAre("child started", "parent started"));

    // Shown and hidden again before a frame, the node is created and enabled at once but not
    // started. Created does not run a second time on the next Show.
    hidden.node.Show();
    hidden.node.Hide();
    Frame();
    hidden.node.Show();
    Frame();
    EXPECT_THAT(TakeLog(),
                ElementsAre("hidden created", "hidden enabled", "hidden disabled", "hidden enabled", "hidden started"));
}

TEST_F(SceneTest, WhatBelongsToADestroyedNodeEndsWithIt) {
    Witness& witness = AddWitness(Root(), "doomed");
    const Ref<Node> child = witness.node.AddChild("child");
    Signal<> signal;
    int calls = 0;
    signal.Connect(witness, [&] { ++calls; });
    witness.CallAfter("late", 0.5f, [&] { ++calls; });
    // The node destroys itself inside its own update. The reference to its child is empty at once,
    // and the signal emitted right after no longer reaches the handler.
    witness.onUpdate = [&] {
        witness.node.Destroy();
        EXPECT_FALSE(child);
        signal.Emit();
    };
    // One second passes the half-second delay, so a late call that outlived its node would be
    // counted.
    Run(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.back(), "doomed disabled");
    EXPECT_THROW(child->Show(), std::logic_error);
}

TEST_F(SceneTest, AHeldSceneReplacesTheOldOneBetweenFramesAndSparesKeptNodes) {
    Scenes::Get().Register("Next", [&](Node& root) { AddWitness(root, "new"); });
    Witness& old = AddWitness(Root(), "old");
    const Ref<Node> kept = old.node.AddChild("kept");
    World::Get().KeepAcrossScenes(*kept);
    Scenes::Get().LoadHeld("Next");
    Run(1);
    TakeLog();

    // Releasing from inside an update must not pull the scene away from the running frame: the
    // first Frame logs nothing, the second does the whole swap and also starts the new component.
    old.onUpdate = [] { Scenes::Get().Release(); };
    Frame();
    EXPECT_THAT(log, IsEmpty());
    Frame();
    EXPECT_THAT(log, ElementsAre("old disabled", "new created", "new enabled", "new started"));
    EXPECT_EQ(Scenes::Get().ActiveName(), "Next");
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, NamedCallsKeepTimeWhileInactiveAndStandStillWhilePaused) {
    Witness& witness = AddWitness(Root(), "clock");
    int ticks = 0;
    // The first tick comes after 1 s and the next ones every 0.5 s, so two seconds give ticks at
    // 1, 1.5 and 2, although the node is hidden.
    witness.CallEvery("tick", 1, 0.5f, [&] { ++ticks; });
    witness.node.Hide();
    Run(2);
    EXPECT_EQ(ticks, 3);

    World::Get().timeScale = 0;
    Run(2);
    EXPECT_EQ(ticks, 3);
    // Set on the root, this also frees the clock below it from the pause: one more second adds two
    // ticks, 3 to 5.
    Root().ignoresTimeScale = true;
    Run(1);
    EXPECT_EQ(ticks, 5);

    witness.CancelCall("tick");
    EXPECT_FALSE(witness.IsCallPending("tick"));
    Run(1);
    EXPECT_EQ(ticks, 5);
}

// The references are kept across each wait, so the counted variable must outlive the routine.
Routine CountTo(int last, int& count) {
    while (count < last) {
        co_await Seconds(1);
        ++count;
    }
}

Routine CountInStages(int& count, const bool& go) {
    co_await CountTo(2, count);
    co_await Until([&] { return go; });
    co_await CountTo(10, count);
}

TEST_F(SceneTest, RoutinesNestAndStopForGoodWhenTheirNodeIsHidden) {
    Witness& witness = AddWitness(Root(), "counter");
    int count = 0;
    bool go = false;
    witness.Start(CountInStages(count, go));
    // Two seconds bring the count to 2; the other three are spent waiting for go. After that, 1.5
    // s has room for one more whole second, which gives 3.
    Run(5);
    EXPECT_EQ(count, 2);
    go = true;
    Run(1.5f);
    EXPECT_EQ(count, 3);
    // Hiding drops the routine and showing does not bring it back, or the count would go on from
    // 3.
    witness.node.Hide();
    witness.node.Show();
    Run(5);
    EXPECT_EQ(count, 3);
}

TEST_F(SceneTest, ThePoolResetsPlacementIgnoresASecondReturnAndEndsWithTheScene) {
    const Template coin{"Coin", [&](Node& parent) -> Node& { return AddWitness(parent, "coin").node; }};
    const Ref<Node> first = Spawn(coin, Root());
    first->position = {3, 4};
    ReturnToPool(*first);
    // Were the second return accepted, the node would lie in the pool twice, and the two spawns
    // below could hand out the same node.
    ReturnToPool(*first);
    EXPECT_EQ(&Spawn(coin, Root()), first.Get());
    EXPECT_EQ(first->position, Vec2(0, 0));
    EXPECT_THAT(TakeLog(), ElementsAre("coin created", "coin enabled", "coin disabled", "coin enabled"));
    EXPECT_NE(&Spawn(coin, Root()), first.Get());

    ReturnToPool(*first);
    // The pooled node ends with the old root although it is inactive, so the next Spawn has to
    // build a new one and not hand out a dead node.
    World::Get().ReplaceSceneRoot("Next");
    EXPECT_FALSE(first);
    EXPECT_TRUE(Spawn(coin, Root()).IsActiveInHierarchy());
}

TEST_F(SceneTest, AnchorsAndReparentingKeepWorldPlaces) {
    Node& panel = Root().AddChild("panel", {1, 1});
    panel.size = {400, 200};
    panel.SetScale(0.01f);
    Node& corner = panel.AddChild("corner", {-50, -50});
    // Anchor {1, 1} is the panel's corner at half its size, {200, 100}. With the offset that makes
    // {150, 50}, scaled to {1.5, 0.5}, and the panel's place {1, 1} brings it to {2.5, 1.5}.
    corner.SetAnchor({1, 1});
    EXPECT_LT(Distance(corner.WorldPosition(), {2.5f, 1.5f}), 1e-5f);

    Node& turned = Root().AddChild("turned", {-2, 0});
    turned.rotation = 90;
    turned.SetScale(2);
    corner.SetParentInPlace(turned);
    EXPECT_LT(Distance(corner.WorldPosition(), {2.5f, 1.5f}), 1e-5f);
    EXPECT_FLOAT_EQ(corner.WorldRotation(), 0);
    EXPECT_FLOAT_EQ(corner.WorldScale().x, 0.01f);

    // A parent scaled to zero has no inverse, so placing a child in world units would divide by
    // zero; the position must stay finite.
    turned.SetScale(0);
    corner.SetWorldPosition({5, 5});
    EXPECT_TRUE(std::isfinite(corner.position.x));
}

TEST_F(SceneTest, WholeDrawsCoverTheirHalfOpenRange) {
    std::set<int> drawn;
    // The set drops repeats and sorts. With four values and 200 draws, the chance of missing one
    // is negligible, so the test does not depend on the seed.
    for (int draw = 0; draw < 200; ++draw) drawn.insert(RandomInt(-1, 3));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
}

}  // namespace
}  // namespace pup
