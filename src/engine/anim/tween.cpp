/*
 * Runs changes to a node over time. Each Animate method goes through Begin, which stores a
 * RunningTween in Tweens and returns a Tween handle that shares it, so the settings chained on the
 * handle reach the running state. Tweens::Step advances the tweens once per call. At its first
 * step past the delay a tween calls `prepare`, which reads the starting value and returns the
 * `apply` used from then on. Ending only changes the phase or loses the owner or node; the entry
 * is removed at the end of a Step.
 */
#include "engine/anim/tween.h"

#include <optional>

#include "engine/anim/opacity.h"
#include "engine/anim/path.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace pup {

struct RunningTween {
    enum class Phase { Playing, Completed, Killed };

    Ref<const Object> owner;
    Ref<Node> node;
    float duration;
    uint64_t frame;  // The frame it was made in, whose duration does not count.
    Phase phase = Phase::Playing;
    Ease ease = Ease::OutQuad;
    std::optional<Looping> looping;
    float elapsed = 0;  // Below 0 during the delay.
    std::function<void(float)> apply;
    std::function<std::function<void(float)>()> prepare;  // Reads the starting value and gives `apply`.
    Action onStart;
    Action onUpdate;
    Action onComplete;

    // Losing the owner or node ends a tween without changing its phase, so the phase alone does
    // not tell whether it runs.
    bool IsPlaying() const { return phase == Phase::Playing && owner && node; }

    // From 0 to 1, before the ease.
    float Progress() {
        // Also keeps a looping tween of zero length away from the division and fmod below.
        if (duration <= 0) return 1;
        // The tolerance lets a sum of frame times that falls just short of the duration still
        // count as the end.
        if (!looping) return elapsed + kTimeTolerance >= duration ? 1 : elapsed / duration;
        // Back and forth, a round is there and back. With a duration of 2 the round is 4: elapsed
        // 3 gives 2 - 1.5 = 0.5 on the way back, and 5 wraps to 1, which is 0.5 on the way out.
        const float round = *looping == Looping::Restart ? duration : 2 * duration;
        if (elapsed >= round) elapsed = std::fmod(elapsed, round);
        return elapsed <= duration ? elapsed / duration : 2 - elapsed / duration;
    }

    void Step(float seconds) {
        // Time left over from the delay counts: with a delay of 0.5, a first step of 0.6 begins
        // the change at 0.1.
        elapsed += seconds;
        if (elapsed < -kTimeTolerance) return;
        if (!apply) {
            if (onStart) onStart();
            // The start action may kill the tween or destroy its node, which `prepare` is about to
            // read.
            if (!IsPlaying()) return;
            apply = prepare();
        }
        const float progress = Progress();
        apply(Eased(ease, progress));
        // Applying the value can run a caller's function that ends the tween, so this is checked
        // again before each further action.
        if (onUpdate && IsPlaying()) onUpdate();
        if (looping || progress < 1 || !IsPlaying()) return;
        // Set before the action, so that the tween already counts as ended inside it.
        phase = Phase::Completed;
        if (onComplete) onComplete();
    }
};

// Like the other settings, this changes the shared state, so it needs a handle that came from
// Animate, not an empty one.
Tween Tween::With(Ease ease) const {
    running->ease = ease;
    return *this;
}

Tween Tween::After(float delay) const {
    // Sets the clock instead of adding to it, so a second call replaces the first delay.
    running->elapsed = -delay;
    return *this;
}

Tween Tween::Forever(Looping looping) const {
    running->looping = looping;
    return *this;
}

Tween Tween::OnStart(Action action) const {
    running->onStart = std::move(action);
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    running->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    running->onComplete = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const {
    return running && running->IsPlaying();
}

void Tween::Kill() const {
    // A completed tween keeps its phase, so a routine awaiting it still resumes.
    if (IsPlaying()) running->phase = RunningTween::Phase::Killed;
}

Wait Tween::operator co_await() const {
    // Holds the shared state itself, so the wait works after the handle is gone. An empty handle
    // resumes as if completed.
    return {Moment::AfterUpdate, 0, [tween = running] {
                if (!tween || tween->phase == RunningTween::Phase::Completed) return Wait::Verdict::Resume;
                return tween->IsPlaying() ? Wait::Verdict::KeepWaiting : Wait::Verdict::Abandon;
            }};
}

Tween Animate::Begin(float seconds, std::function<Apply()> prepare) const {
    auto tween = std::make_shared<RunningTween>(RunningTween{owner, node, seconds, World::Get().Frame()});
    tween->prepare = std::move(prepare);
    Tweens::Get().running.push_back(tween);
    return Tween(tween);
}

template <class T, class Get, class Set>
Tween Animate::Change(T to, float seconds, Get get, Set set) const {
    // The capture binds to the node itself, not to the Animate, which is often a temporary gone
    // before the tween starts.
    return Begin(seconds, [&node = node, to, get, set]() -> Apply {
        return
            [&node, from = T(get(node)), to, set](float eased) { set(node, eased == 1 ? to : Lerp(from, to, eased)); };
    });
}

Tween Animate::MoveTo(Vec2 world, float seconds) const {
    return Change(world, seconds, std::mem_fn(&Node::WorldPosition), std::mem_fn(&Node::SetWorldPosition));
}

Tween Animate::MoveToX(float worldX, float seconds) const {
    const auto get = [](Node& moved) { return moved.WorldPosition().x; };
    // Reads the other coordinate at each step, so MoveToX and MoveToY can run on one node
    // together.
    const auto set = [](Node& moved, float x) { moved.SetWorldPosition({x, moved.WorldPosition().y}); };
    return Change(worldX, seconds, get, set);
}

Tween Animate::MoveToY(float worldY, float seconds) const {
    const auto get = [](Node& moved) { return moved.WorldPosition().y; };
    const auto set = [](Node& moved, float y) { moved.SetWorldPosition({moved.WorldPosition().x, y}); };
    return Change(worldY, seconds, get, set);
}

Tween Animate::MoveThrough(std::vector<Vec2> world, float seconds) const {
    // Mutable because the points are moved into the path; this works since `prepare` runs once per
    // tween.
    return Begin(seconds, [&node = node, points = std::move(world)]() mutable -> Apply {
        points.insert(points.begin(), node.WorldPosition());
        return [&node, path = Path(std::move(points))](float eased) { node.SetWorldPosition(path.At(eased)); };
    });
}

Tween Animate::SlideTo(Vec2 position, float seconds) const {
    return Change(position, seconds, std::mem_fn(&Node::position), [](Node& moved, Vec2 at) { moved.position = at; });
}

Tween Animate::SlideToX(float x, float seconds) const {
    const auto get = [](Node& moved) { return moved.position.x; };
    return Change(x, seconds, get, [](Node& moved, float at) { moved.position.x = at; });
}

Tween Animate::SlideToY(float y, float seconds) const {
    const auto get = [](Node& moved) { return moved.position.y; };
    return Change(y, seconds, get, [](Node& moved, float at) { moved.position.y = at; });
}

Tween Animate::ScaleTo(Vec2 scale, float seconds) const {
    return Change(scale, seconds, std::mem_fn(&Node::scale), [](Node& scaled, Vec2 to) { scaled.scale = to; });
}

Tween Animate::RotateTo(float degrees, float seconds) const {
    return Change(degrees, seconds, std::mem_fn(&Node::rotation), [](Node& turned, float to) { turned.rotation = to; });
}

Tween Animate::FadeTo(float alpha, float seconds) const {
    return Change(alpha, seconds, Opacity, SetOpacity);
}

Tween Animate::Value(float from, float to, float seconds, std::function<void(float)> apply) const {
    // The start is the given number, but the tween still ends with the node.
    const auto get = [from](Node&) { return from; };
    return Change(to, seconds, get, [apply = std::move(apply)](Node&, float value) { apply(value); });
}

void KillTweens(const Node& node) {
    for (const auto& tween : Tweens::Get().running) {
        // Only marks the tweens, so this can be called from an action while Tweens::Step walks the
        // list.
        if (tween->node.Get() == &node && tween->IsPlaying()) tween->phase = RunningTween::Phase::Killed;
    }
}

Tweens::~Tweens() = default;

void Tweens::Step() {
    const uint64_t frame = World::Get().Frame();
    // Actions may add tweens during the walk. They wait for the next Step, and indexing stays
    // valid when the vector grows.
    const size_t count = running.size();
    bool anyEnded = false;
    for (size_t index = 0; index < count; ++index) {
        RunningTween& tween = *running[index];
        // In the frame it was made, a tween without a delay steps by 0, which starts it and
        // applies its starting value.
        if (tween.IsPlaying()) tween.Step(tween.frame == frame ? 0 : tween.node->DeltaTime());
        anyEnded = anyEnded || !tween.IsPlaying();
    }
    if (anyEnded) std::erase_if(running, [](const auto& tween) { return !tween->IsPlaying(); });
}

}  // namespace pup
