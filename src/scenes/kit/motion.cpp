/*
 * Builds decorative motions by giving a node an animator whose default state holds a single track.
 * The swinging motions and `PopIn` take their keys from the node's values at the time of the call,
 * so place, turn and scale the node first.
 */
#include "scenes/kit/motion.h"

#include "engine/anim/animator.h"
#include "scenes/kit/pictures.h"

namespace pup::kit {
namespace {

AnimatorState& OwnState(Node& node, float seconds) {
    Animator& animator = node.Add<Animator>();
    animator.defaultState = "Motion";
    return animator.AddState(animator.defaultState, seconds);
}

// Reaches `to` at half time and is back at `from` by the end, so the loop closes without a jump.
void Swing(Node& node, Channel channel, float from, float to, float seconds) {
    OwnState(node, seconds)
        .Track(node, channel, {{0, from, Ease::InOutSine}, {seconds / 2, to, Ease::InOutSine}, {seconds, from}})
        .Loop();
}

}  // namespace

void Pulse(Node& node, float amount, float seconds) {
    Swing(node, Channel::Scale, node.scale.x, node.scale.x * (1 + amount), seconds);
}

void Bob(Node& node, float height, float seconds) {
    Swing(node, Channel::Y, node.position.y, node.position.y + height, seconds);
}

void Sway(Node& node, float degrees, float seconds) {
    Swing(node, Channel::Rotation, node.rotation - degrees, node.rotation + degrees, seconds);
}

// Turns from 0 whatever the node's rotation was; 0 and -360 look alike, which hides the seam.
void Spin(Node& node, float seconds) {
    OwnState(node, seconds).Track(node, Channel::Rotation, {{0, 0}, {seconds, -360}}).Loop();
}

void PopIn(Node& node, float delay) {
    const float end = delay + 0.3f;
    OwnState(node, end).Track(node, Channel::Scale, {{delay, 0, Ease::OutBack}, {end, node.scale.x}});
}

Node& Sunburst(Node& parent, Vec2 at, float diameter, Color color) {
    Node& burst = Group(parent, {.name = "Sunburst", .at = at});
    Spin(Picture(burst, {.name = "Rays", .size = {diameter, diameter}, .sprite = "ui/rays", .color = color}).node);
    float twinkleSeconds = 0.9f;
    // Spots are fractions of the diameter: at 400 the first lies at (-124, 76).
    for (Vec2 spot : {Vec2{-0.31f, 0.19f}, Vec2{0.33f, 0.24f}, Vec2{0.35f, -0.12f}, Vec2{-0.36f, -0.16f}}) {
        // A negative amount shrinks: the scale dips to 0.3 of its own. Periods of 0.9, 1.13, 1.36
        // and 1.59 seconds keep the sparkles out of step.
        Pulse(Picture(burst, {.name = "Sparkle", .at = spot * diameter, .sprite = "ui/sparkle_gold"}).node, -0.7f,
              twinkleSeconds);
        twinkleSeconds += 0.23f;
    }
    return burst;
}

}  // namespace pup::kit
