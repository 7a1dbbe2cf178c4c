// Tweens: a change spread over time.
//
//     co_await Animate(*this, *card).MoveToY(4, 0.5f).With(Ease::OutBack);
//
// A tween belongs to an owner and ends silently with it or with its node. It goes on while either is inactive. It
// reads its starting value when it starts, after any delay.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/scene/node.h"
#include "engine/scene/sole.h"

namespace pup {

struct RunningTween;

enum class Looping { Restart, BackAndForth };

// A handle to one tween. Dropping the handle does not end it.
class Tween {
public:
    Tween() = default;

    // The default is out-quad.
    Tween With(Ease ease) const;
    Tween After(float delay) const;
    Tween Forever(Looping looping) const;
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsPlaying() const;
    // A killed tween never completes, and a routine that waits for it stops.
    void Kill() const;

    Wait operator co_await() const;

private:
    friend class Animate;

    explicit Tween(std::shared_ptr<RunningTween> running) : running(std::move(running)) {}

    std::shared_ptr<RunningTween> running;
};

// Starts tweens of one node.
class Animate {
public:
    Animate(const Component& owner, Node& node) : owner(owner), node(node) {}
    // The node is its own owner: for decoration that no behaviour waits on.
    explicit Animate(Node& node) : owner(node), node(node) {}

    // In world units.
    Tween MoveTo(Vec2 world, float seconds) const;
    Tween MoveToX(float worldX, float seconds) const;
    Tween MoveToY(float worldY, float seconds) const;
    // From where the node is, along a Catmull-Rom curve through the points.
    Tween MoveThrough(std::vector<Vec2> world, float seconds) const;

    // The node's `position`, in its parent's units.
    Tween SlideTo(Vec2 position, float seconds) const;
    Tween SlideToX(float x, float seconds) const;
    Tween SlideToY(float y, float seconds) const;

    Tween ScaleTo(Vec2 scale, float seconds) const;
    Tween ScaleTo(float scale, float seconds) const { return ScaleTo({scale, scale}, seconds); }
    Tween RotateTo(float degrees, float seconds) const;
    // The opacity of the node and everything below it.
    Tween FadeTo(float alpha, float seconds) const;
    // Any number: `apply` gets each step of the way.
    Tween Value(float from, float to, float seconds, std::function<void(float)> apply) const;

private:
    using Apply = std::function<void(float eased)>;

    Tween Begin(float seconds, std::function<Apply()> prepare) const;
    template <class T, class Get, class Set>
    Tween Change(T to, float seconds, Get get, Set set) const;

    const Object& owner;
    Node& node;
};

// Kills every tween of that node, whoever owns it.
void KillTweens(const Node& node);

// Steps every tween.
class Tweens : public Sole<Tweens> {
public:
    ~Tweens();

    void Step();
    size_t Count() const { return running.size(); }

private:
    friend class Animate;
    friend void KillTweens(const Node& node);

    std::vector<std::shared_ptr<RunningTween>> running;
};

}  // namespace pup
