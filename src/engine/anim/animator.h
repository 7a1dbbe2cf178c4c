// A state animator: named states, each keying the placement or the opacity of nodes and raising events.
//
//     animator.AddState("PopUpOpen", 0.3f).Track(panel, Channel::Scale, {{0, 0.6f, Ease::OutBack}, {0.3f, 1}})
//         .AtEnd(Call(popup, &PopupManager::OnOpenPopupAnimEnvent));
#pragma once

#include <map>
#include <string>

#include "engine/anim/keys.h"
#include "engine/anim/playhead.h"
#include "engine/scene/node.h"

namespace pup {

// Keyed values are absolute. Opacity covers the node and everything below it.
enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity };

class AnimatorState {
public:
    AnimatorState& Track(Node& target, Channel channel, Keys keys);
    AnimatorState& Track(std::function<void(float)> apply, Keys keys);
    AnimatorState& Event(float time, Action action);
    AnimatorState& AtEnd(Action action) { return Event(duration, std::move(action)); }
    AnimatorState& Loop();
    // The state that follows when this one ends.
    AnimatorState& Then(std::string state);

private:
    friend class Animator;

    struct KeyedValue {
        std::function<void(float)> apply;
        Keys keys;
    };
    struct TimedAction {
        float time;
        Action action;
    };

    void Pose(float time) const;

    float duration = 0;
    bool loop = false;
    std::string next;
    std::vector<KeyedValue> tracks;
    std::vector<TimedAction> events;
};

class Animator : public Component {
public:
    // Plays whenever the animator is enabled with no state asked for. Disabling it forgets the state it was in.
    std::string defaultState;

    AnimatorState& AddState(const std::string& name, float duration);
    // From its start, showing its first keys at once. A state that has ended leaves its nodes alone.
    void Play(std::string_view name);
    // Empty when no state has been played.
    std::string_view CurrentState() const { return current ? std::string_view(current->first) : ""; }

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    using States = std::map<std::string, AnimatorState, std::less<>>;

    void Advance(float seconds);

    States states;
    const States::value_type* current = nullptr;
    Playhead playhead;
};

}  // namespace pup
