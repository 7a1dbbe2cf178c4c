/*
 * Builds the lucky wheel popup: a disc that turns on a physics body, blinking lights, a pointer
 * that reacts to the pegs, and a dog on a ledge. LuckySpin receives the body, the dog and the
 * buttons, and drives the spin through them. The pointer reads the same body each frame, so it
 * follows the wheel without any call from LuckySpin.
 */
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "frame/dog_actor.h"
#include "menu/popups/lucky_spin.h"
#include "scenes/menu/popups/popup_looks.h"

namespace pup::menu {
namespace {

constexpr Vec2 kAxle{0, 152};
constexpr float kLedgeY = -284;

// Flicks the pointer aside as each peg goes by.
class PointerFlick : public Component {
public:
    // Must be set before the first update, which uses it without a check.
    Ref<Rigidbody> wheel;

private:
    void Update() override {
        constexpr float kFlickDegrees = 26;
        constexpr float kSpringDegrees = 14;
        // Pegs stand on the borders between sectors, hence the half sector. The added 360 keeps
        // the result from going negative for rotations down to -360, since fmod keeps the sign of
        // its input. With sectors of 45 degrees, a rotation of 30 gives 7.5 past the peg.
        const float pastPeg =
            std::fmod(wheel->node.rotation + 360 + LuckySpin::kSectorDegrees / 2, LuckySpin::kSectorDegrees);
        const bool flicked = wheel->angularVelocity > 0 && pastPeg < kSpringDegrees;
        // The flick is strongest at the peg and fades out over 14 degrees: 7.5 past it gives about
        // -12. A wheel at rest or turning the other way leaves the pointer straight.
        node.rotation = flicked ? -kFlickDegrees * (1 - pastPeg / kSpringDegrees) : 0;
    }
};

Rigidbody& BuildWheel(Node& axle) {
    Node& wheel = kit::WorldSprite(axle, {.name = "Disc", .sprite = "wheel/wheel"}).node;
    for (size_t index = 0; index < LuckySpin::kPrizes.size(); ++index) {
        Node& sector = kit::Group(wheel, {.name = "Sector"});
        // Turning the group swings its label around the axle at a radius of 176. The order follows
        // kPrizes, so an index there is also a sector's position on the disc.
        sector.rotation = -LuckySpin::kSectorDegrees * index;
        kit::Label(sector, {.name = "SectorPrize",
                            .at = {0, 176},
                            .text = std::to_string(LuckySpin::kPrizes[index]),
                            .style = kit::kTitle});
    }
    Rigidbody& body = wheel.Add<Rigidbody>();
    // Pinned, the disc turns in place. With no damping the body does not slow by itself, so the
    // slowing has to come from whatever drives it.
    body.pinned = true;
    body.angularDamping = 0;
    return body;
}

// Every other bulb is lit, and the lit ones change places.
void BuildLights(Node& axle) {
    constexpr float kBeat = 0.4f;
    constexpr float kBulbDegrees = 15;
    Node& lights = kit::WorldSprite(axle, {.name = "Lights", .sprite = "wheel/lights"}).node;
    Animator& chase = lights.Add<Animator>();
    chase.defaultState = "Chase";
    // The step holds 0 degrees for the first 0.4 seconds, then 15 degrees for the next 0.4, and
    // the loop starts over. One turn of 15 degrees moves the lit bulbs onto the unlit places.
    chase.AddState(chase.defaultState, 2 * kBeat)
        .Track(lights, Channel::Rotation, {{0, 0, Ease::Step}, {kBeat, kBulbDegrees}})
        .Loop();
}

DogActor& BuildLedge(Node& panel) {
    kit::WorldSprite(panel, {.at = {0, kLedgeY}, .sprite = "wheel/ledge"});
    kit::WorldSprite(panel, {.at = {186, kLedgeY + 28}, .sprite = "ui/coin_heap", .scale = 0.62f});
    Skeleton& dog = kit::Rig(panel, {.at = {-168, kLedgeY}, .rig = "dog", .scale = 0.46f});
    DogActor& actor = dog.node.Add<DogActor>(dog);
    dog.completed.Connect(actor, [&actor](const std::string& animation) {
        // After either of these two animations the dog goes back to idling; the end of any other
        // changes nothing here.
        if (animation == "Lucky" || animation == "Lucky3") actor.Idle();
    });
    return actor;
}

}  // namespace

Node& BuildWheelPopup(Node& parent) {
    LuckySpin& spin = kit::Layer(parent, "WheelPopup").Add<LuckySpin>();
    Node& panel = FrameGrowingPopup(spin, {.size = {640, 1080}, .title = "wheel_title", .tone = kit::Tone::Lilac},
                                    "CloseWheel", Call(spin, &LuckySpin::CloseSpin));
    // FrameGrowingPopup has already added the close button to this list, so the spin button comes
    // after it.
    spin.btns.push_back(kit::Button(panel,
                                    {.name = "Spin",
                                     .at = {0, -428},
                                     .size = {380, 112},
                                     .term = "wheel_spin",
                                     .icon = "again",
                                     .greysWhenDisabled = true},
                                    Call(spin, &LuckySpin::DailySpinCheck)));
    // The disc alone carries the body. The stand, lights, hub and pointer are its siblings under
    // the axle, so they do not turn with it.
    Node& axle = kit::Group(panel, {.name = "Axle", .at = kAxle});
    kit::WorldSprite(axle, {.sprite = "wheel/stand"});
    BuildLights(axle);
    spin.rbody = BuildWheel(axle);
    kit::WorldSprite(axle, {.sprite = "wheel/hub"});
    kit::WorldSprite(axle, {.name = "Pointer", .at = {0, 268}, .sprite = "wheel/pointer"})
        .node.Add<PointerFlick>()
        .wheel = spin.rbody;
    spin.dog = BuildLedge(panel);
    return spin.node;
}

}  // namespace pup::menu
