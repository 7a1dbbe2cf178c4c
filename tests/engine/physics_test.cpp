/*
 * Moves colliders and rigid bodies through simulated frames and checks what they report and where
 * they come to rest. The Contact tests change nodes or colliders, call Step, and read from a
 * ContactLog the events gathered since its last Take. The Bodies tests let pieces fall and then
 * read positions, sleep and speed from the nodes and bodies. Changes to a node take effect with
 * the next Step, except that deactivating one side ends a contact at once.
 */
#include "engine/physics/rigidbody.h"
#include "engine/physics/shapes.h"
#include "engine/pointer_fixture.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_error.h"

namespace pup {
namespace {

class ContactLog : public Component {
public:
    void TriggerEntered(Collider& other) override {
        // Logged before the handler runs, so an exit the handler causes comes after its entry.
        lines += "+" + other.node.name;
        if (onEnter) onEnter(other);
    }
    void TriggerExited(Collider& other) override {
        lines += "-" + other.node.name + (other.node.IsActive() ? "" : " hidden");
    }
    void CollisionEntered(Collider& other) override { lines += "!" + other.node.name; }

    std::string Take() { return std::exchange(lines, ""); }

    std::string lines;
    std::function<void(Collider&)> onEnter;
};

class Contact : public PointerFixture {
protected:
    Contact() { mouth.isTrigger = true; }

    // On the canvas 200 units make 2 world units, so the mouth reaches 1 unit from the origin,
    // where the food starts.
    BoxCollider& mouth = Place<BoxCollider>(canvas, "Mouth", {0, 0}, {200, 200});
    ContactLog& log = mouth.node.Add<ContactLog>();
    CircleCollider& food = scene.AddChild("Food").Add<CircleCollider>();
};

TEST_F(Contact, OverlapsFollowTheNodesWithoutAnyRigidBody) {
    // The steps build on each other. Turned by 45 degrees, the mouth's corner reaches out to 1.41
    // and meets the food at 1.6 again; later the mouth's layers and the food's layer must agree
    // before contact returns.
    const std::pair<Action, const char*> steps[] = {
        {[] {}, "+Food"},
        {[&] { food.node.position.x = 1.4f; }, ""},
        {[&] { food.node.position.x = 1.6f; }, "-Food"},
        {[&] { mouth.node.rotation = 45; }, "+Food"},
        {[&] { mouth.node.SetScale(0); }, "-Food"},
        {[&] { mouth.node.SetScale(2); }, "+Food"},
        {[&] { mouth.meets = LayerBit(3); }, "-Food"},
        {[&] { food.node.layer = 3; }, "+Food"},
        {[&] {
             food.offset = {0, 5};
         },
         "-Food"},
    };
    for (const auto& [change, expected] : steps) {
        change();
        Step();
        EXPECT_EQ(log.Take(), expected);
    }
}

TEST_F(Contact, DeactivatingEndsItInThatCallAndEnablingBeginsANewOne) {
    Step();
    mouth.SetEnabled(false);
    EXPECT_EQ(log.Take(), "+Food-Food");
    mouth.SetEnabled(true);
    Step();
    food.node.Hide();
    EXPECT_EQ(log.Take(), "+Food-Food hidden");
    Step();
    EXPECT_EQ(log.Take(), "");
}

TEST_F(Contact, AHandlerMayTakeAwayWhatIsStillToBeReported) {
    scene.AddChild("Second").Add<CircleCollider>();
    // The second circle overlaps too, but with the mouth disabled by the first report it must not
    // be reported, and the food's exit must come just once.
    log.onEnter = [&](Collider& other) {
        other.node.Destroy();
        mouth.SetEnabled(false);
    };
    Step(2);
    EXPECT_EQ(log.Take(), "+Food-Food");
}

TEST_F(Contact, ACircleFindsTheNearestOnItsLayers) {
    food.node.position = {2, 0};
    food.node.layer = 3;
    Step();
    // The mouth's edge is nearer, 0.2 away, but its centre is 1.2 away and the food's 0.8, so the
    // food wins by its centre.
    EXPECT_EQ(physics->OverlapCircle({1.2f, 0}, 0.4f), &food);
    EXPECT_EQ(physics->OverlapCircle({1.2f, 0}, 0.4f, LayerBit(0)), &mouth);
    EXPECT_EQ(physics->OverlapCircle({1.2f, 0}, 0.1f), nullptr);
}

TEST_F(Contact, CapsulesAndOutlinesHaveTheirOwnShapes) {
    auto& capsule = scene.Add<CapsuleCollider>();
    capsule.size = {1, 3};
    // The round ends begin at a height of 1 with radius 0.5: the point (0.45, 1.45) is 0.64 from
    // their centre and so outside, though within the 1 by 3 box.
    EXPECT_TRUE(capsule.Covers({0, 1.45f}) && capsule.Covers({0.45f, 0.9f}));
    EXPECT_FALSE(capsule.Covers({0.45f, 1.45f}));

    auto& polygon = scene.Add<PolygonCollider>();
    polygon.ShapeLike({.outline = {{{0, 0}, {100, 0}, {0, 100}}, {{0, 0}, {-100, 0}, {0, -100}}}});
    EXPECT_TRUE(polygon.Covers({0.4f, 0.4f}) && polygon.Covers({-0.4f, -0.4f}));
    EXPECT_FALSE(polygon.Covers({0.6f, 0.6f}));
    EXPECT_THROW(polygon.ShapeLike({.name = "bare"}), AssetError);
}

class Bodies : public PointerFixture {
protected:
    // A cup with a dozen pearls and a topping about to fall into it.
    Node& AddCup() {
        Node& cup = scene.AddChild("Cup");
        cup.Add<EdgeCollider>().points = {{-1.3f, 2}, {-0.9f, -2}, {0.9f, -2}, {1.3f, 2}};
        for (int index = 0; index < 12; ++index) {
            // Neighbours start 0.32 apart, less than their diameter of 0.4, so the pearls have to
            // push each other apart as they fall.
            Node& pearl = cup.AddChild("Pearl", {-0.7f + 0.12f * index, 3.5f + 0.3f * (index % 4)});
            pearl.Add<CircleCollider>().radius = 0.2f;
            pearl.Add<Rigidbody>().angularDamping = 2;
        }
        Node& topping = cup.AddChild("Topping", {0, 6});
        topping.Add<PolygonCollider>().paths = {{{-0.5f, 0}, {0.5f, 0}, {0.3f, 0.4f}, {-0.3f, 0.4f}}};
        topping.Add<CapsuleCollider>().size = {1, 0.3f};
        topping.Add<Rigidbody>();
        return cup;
    }

    // Positions are relative to the cup, so the same limits hold wherever it is moved, turned or
    // scaled.
    static void ExpectPiledUp(const Node& cup) {
        float top = -2;
        for (const auto& piece : cup.Children()) {
            EXPECT_TRUE((Rect{{-1.1f, -1.9f}, {1.1f, 0.5f}}.Contains(piece->position)))
                << piece->name << " at " << piece->position.x << ", " << piece->position.y;
            top = std::max(top, piece->position.y);
        }
        EXPECT_GT(top, -1.2f) << "the pieces have sunk into each other";
    }
};

TEST_F(Bodies, PearlsPileUpSleepAndStayInTheCupWhateverIsDoneToIt) {
    Node& cup = AddCup();
    auto& log = cup.Add<ContactLog>();
    Step(600);
    ExpectPiledUp(cup);
    EXPECT_THAT(log.Take(), testing::HasSubstr("!Pearl"));
    EXPECT_TRUE(cup.GetBelow<Rigidbody>()->IsSleeping());

    // Nothing is reset in between: the cup keeps the tilt of the shaking, and each handling begins
    // with the pile the last one left. The final frame of "hidden", 119, has a remainder of 39, so
    // the cup ends up shown.
    const std::pair<const char*, std::function<void(int)>> handlings[] = {
        {"shaken", [&](int frame) { cup.rotation = frame % 10 < 5 ? 25 : -25; }},
        {"carried",
         [&](int frame) {
             cup.position = {3 * std::sin(frame * 0.5f), frame % 7};
         }},
        {"teleported", [&](int frame) { cup.position.x = frame < 60 ? -40 : 0; }},
        {"shrunk", [&](int frame) { cup.SetScale(std::max(0.1f, 1 - frame * 0.3f)); }},
        {"collapsed", [&](int) { cup.SetScale(0); }},
        {"grown", [&](int frame) { cup.SetScale(std::min(1.2f, frame * 0.3f)); }},
        {"small", [&](int) { cup.SetScale(0.5f); }},
        {"hidden", [&](int frame) { cup.SetActive(frame % 40 > 20); }},
    };
    for (const auto& [what, handle] : handlings) {
        SCOPED_TRACE(what);
        for (int frame = 0; frame < 120; ++frame) {
            handle(frame);
            Step();
        }
        ExpectPiledUp(cup);
    }
}

TEST_F(Bodies, TheSameTimeGivesTheSamePileAtAnyFrameRate) {
    const auto pile = [&](int framesPerSecond) {
        // A new simulation for each run, so nothing carries over. Both cover two seconds, in 120
        // or 60 frames, and the places must match exactly, not just nearly.
        physics.emplace();
        Node& cup = AddCup();
        Step(2 * framesPerSecond, 1.0f / framesPerSecond);
        std::vector<Vec2> places;
        for (const auto& piece : cup.Children()) places.push_back(piece->position);
        cup.Destroy();
        return places;
    };
    EXPECT_EQ(pile(60), pile(30));
}

TEST_F(Bodies, ASleepingBodyIsLiftedByARisingFloorAndFallsWhenItGoes) {
    Node& floor = Place<BoxCollider>(scene, "Floor", {0, -0.5f}, {4, 1}).node;
    Node& box = Place<BoxCollider>(scene, "Box", {0, 1}, {1, 1}).node;
    auto& body = box.Add<Rigidbody>();
    Step(120);
    ASSERT_TRUE(body.IsSleeping());
    for (int frame = 0; frame < 100; ++frame) {
        // A hundred frames raise the floor's top from 0 to 2, so the box, half a unit from centre
        // to base, ends at 2.5.
        floor.position.y += 0.02f;
        Step();
    }
    Step(120);
    EXPECT_NEAR(box.position.y, 2.5f, 0.03f);

    body.gravityScale = 0.5f;
    Step(120);
    floor.Hide();
    Step(60);
    EXPECT_NEAR(body.velocity.y, -Physics::kGravity / 2, 0.05f);
}

TEST_F(Bodies, APinnedWheelUnderACanvasTurnsInPlaceAndObeysItsSpeed) {
    Node& wheel = canvas.AddChild("Wheel", {30, 100});
    auto& body = wheel.Add<Rigidbody>();
    body.pinned = true;
    body.angularDamping = 0;
    Step(60);
    // Dividing by the step makes a push lasting one step add 450 degrees a second. After a second
    // the wheel has turned once and 90 degrees more.
    body.AddTorque(Radians(450) / Physics::kStep);
    Step(60);
    EXPECT_NEAR(wheel.rotation, 90, 0.1f);
    EXPECT_THAT(wheel.position, IsAt(Vec2{30, 100}));

    body.angularVelocity = 0;
    // Turning the node by hand must not be taken for speed: the wheel stays at 10 degrees.
    wheel.rotation = 10;
    Step(60);
    EXPECT_EQ(body.angularVelocity, 0);
    EXPECT_NEAR(wheel.rotation, 10, 0.01f);
}

}  // namespace
}  // namespace pup
