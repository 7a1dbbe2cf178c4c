/*
 * Plays named states by sampling their tracks and raising their events as time passes. Created
 * registers the animator with Animations, whose steps call Advance; the playhead keeps the time
 * and calls back for events and for the end. Play may be called from within an event, so the
 * current state can change in the middle of a step.
 */
#include "engine/anim/animator.h"

#include <stdexcept>

#include "engine/anim/animations.h"
#include "engine/anim/opacity.h"

namespace pup {
namespace {

void SetChannel(Node& node, Channel channel, float value) {
    switch (channel) {
        case Channel::X: node.position.x = value; break;
        case Channel::Y: node.position.y = value; break;
        case Channel::Rotation: node.rotation = value; break;
        case Channel::Scale: node.SetScale(value); break;
        case Channel::ScaleX: node.scale.x = value; break;
        case Channel::ScaleY: node.scale.y = value; break;
        case Channel::Opacity: SetOpacity(node, value); break;
    }
}

}  // namespace

AnimatorState& AnimatorState::Track(Node& target, Channel channel, Keys keys) {
    // The Ref lets the track outlive its node: once the node is gone, its keys do nothing.
    const auto apply = [node = Ref<Node>(target), channel](float value) {
        if (node) SetChannel(*node, channel, value);
    };
    return Track(apply, std::move(keys));
}

AnimatorState& AnimatorState::Track(std::function<void(float)> apply, Keys keys) {
    tracks.push_back({std::move(apply), std::move(keys)});
    return *this;
}

AnimatorState& AnimatorState::Event(float time, Action action) {
    // Keeps events in order of time; those at the same time stay in the order they were added.
    events.insert(std::ranges::upper_bound(events, time, {}, &TimedAction::time), {time, std::move(action)});
    return *this;
}

AnimatorState& AnimatorState::Loop() {
    loop = true;
    return *this;
}

AnimatorState& AnimatorState::Then(std::string state) {
    next = std::move(state);
    return *this;
}

void AnimatorState::Pose(float time) const {
    for (const KeyedValue& track : tracks) track.apply(Sample(track.keys, time));
}

AnimatorState& Animator::AddState(const std::string& name, float duration) {
    // A name used before returns the same state with its tracks and events kept, and only the
    // duration changes.
    AnimatorState& state = states[name];
    state.duration = duration;
    return state;
}

void Animator::Play(std::string_view name) {
    const auto found = states.find(name);
    if (found == states.end()) throw std::logic_error(node.name + " has no state \"" + std::string(name) + "\"");
    // Points into the map, whose elements stay in place when further states are added.
    current = &*found;
    playhead.Start(found->second.duration, found->second.loop);
    found->second.Pose(0);
}

void Animator::Created() {
    Animations::Get().Add(*this, [this](float seconds) { Advance(seconds); });
}

void Animator::Enabled() {
    if (!current && !defaultState.empty()) Play(defaultState);
}

void Animator::Disabled() {
    current = nullptr;
    playhead.Stop();
}

void Animator::Advance(float seconds) {
    if (!playhead.IsMoving()) return;
    const AnimatorState& state = current->second;
    const auto raise = [&](const AnimatorState::TimedAction& event) {
        // Posed at the event's own time first, so the action finds the nodes where the event
        // belongs and not where the last frame left them.
        state.Pose(playhead.Time());
        event.action();
    };
    const auto complete = [&] {
        // An event at the very end has posed the state already, and may since have moved its nodes on.
        if (state.events.empty() || state.events.back().time < state.duration) state.Pose(state.duration);
        // Play poses the next state's first keys, so this must follow the final pose above.
        if (!state.next.empty()) Play(state.next);
    };
    playhead.Advance(seconds, state.events, raise, complete);
    // Reads `current` afresh, since an event or `Then` may have switched states. Disabling clears
    // it but also stops the playhead, so the test guards against null.
    if (playhead.IsMoving()) current->second.Pose(playhead.Time());
}

}  // namespace pup
