#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/launch_options.h"
#include "bot/frame_stats.h"
#include "bot/target.h"
#include "engine/scene/signal.h"
#include "platform/clock.h"
#include "platform/input.h"

namespace pup {

class Game;
class Picture;
class ScrollView;

// Something could not be done in time. The message says what, and goes on to list what is on screen.
class BotFailure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct BotOptions {
    LaunchOptions launch;
    DateTime now{2026, 3, 2, 10};
    bool drawEveryFrame = false;
};

// The whole game without a window, on a simulated clock, played through pointer and text events alone. Whoever
// drives it may read the game's state to decide, and never calls into it. Times are simulated seconds.
class Bot {
public:
    using Condition = std::function<bool()>;

    static constexpr float kFrameSeconds = 1.0f / 60;
    // How long anything is waited for, unless the caller says otherwise.
    static constexpr float kPatience = 30;
    static constexpr float kDragSeconds = 0.3f;

    // After every frame.
    Signal<> stepped;
    // Each time `Unfocus` has lost the focus, before the next frame.
    Signal<> unfocused;

    // Launches the game and runs its first frame.
    explicit Bot(const BotOptions& options);
    ~Bot();

    // Quits as a player would, which saves. A bot that is destroyed without it is a game that was killed.
    void Quit();

    // Time.
    void Step(float seconds = kFrameSeconds);
    void Wait(float seconds);
    bool TryWaitUntil(const Condition& condition, float limit = kPatience);
    // `what` completes "waited in vain for ...".
    void WaitUntil(std::string_view what, const Condition& condition, float limit = kPatience);
    void WaitForScene(std::string_view name, float limit = kPatience);
    // Waits until a press would reach the target, and gives the pixel where.
    Vec2 WaitFor(const Target& target, float limit = kPatience);
    // Runs `act` and then a frame, again and again, until the condition holds.
    void RepeatUntil(std::string_view what, const Condition& condition, const std::function<void()>& act,
                     float limit = kPatience);
    // Runs the play, and breaks it off after the first frame at which the condition holds, wherever the finger is.
    // False when the play ended first.
    bool PlayUntil(const Condition& condition, const std::function<void()>& play);
    double Elapsed() const { return elapsed; }
    SettableClock& Clock() { return clock; }

    // The finger. Press, Tap and Drag first wait until their target can be pressed.
    bool CanPress(const Target& target) const { return target.PressPoint().has_value(); }
    void Press(const Target& target);
    // Follows the target if it moves meanwhile. It need only be active, not pressable.
    void Move(const Target& target, float seconds = 0);
    void Release();
    void Tap(const Target& target);
    // Taps only if the target can be pressed right now.
    bool TryTap(const Target& target);
    void Drag(const Target& from, const Target& to, float seconds = kDragSeconds);
    // Swipes the scroll view on or below `list` to its end and then to its start, until the target can be pressed.
    void ScrollTo(const Target& list, const Target& target);
    // The same until the condition holds, for a cell that does not exist until it comes into view.
    void ScrollUntil(const Target& list, std::string_view what, const Condition& condition);

    // Both do nothing, and give false, when no video is up.
    bool WatchVideo();
    bool SkipVideo();

    // Into the focused field.
    void Type(std::string text);
    void PressKey(Key key);
    // Loses the focus, which saves, and regains it.
    void Unfocus();

    Picture Screenshot();
    // One line of JSON about the frames since the last call.
    std::string TakeStats();
    // The first analytics service's event names since the last call.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    void Send(const InputEvent& event);
    void SendPointer(PointerEvent::Action action, Vec2 pixel);
    Ref<const ScrollView> WaitForScrollView(const Target& list);
    bool Swipe(Ref<const ScrollView> view, float direction);

    bool drawEveryFrame;
    SettableClock clock;
    std::vector<std::string> events;
    std::unique_ptr<Game> game;
    FrameStats stats;
    double elapsed = 0;
    Vec2 finger{0, 0};
    bool fingerDown = false;
};

}  // namespace pup
