/*
 * Runs a Game frame by frame on a simulated clock and plays it by sending input events. Waits and
 * gestures come down to Step, which moves the clock, updates the game, draws it if asked, records
 * the cost and then emits stepped. Gestures look for their target by testing a condition between
 * frames, and WaitUntil ends in Fail when the simulated time runs out. finger and fingerDown carry
 * the state of the one finger from one gesture to the next.
 */
#include "bot/bot.h"

#include <fmt/core.h>

#include <chrono>

#include "app/game.h"
#include "bot/sight.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"

namespace pup {
namespace {

using Touch = PointerEvent::Action;

constexpr const char* kVideo = "VideoBreak";
constexpr const char* kSkipVideo = "SkipVideo";
// One swipe covers this share of the scroll view, so that nothing goes by unseen.
constexpr float kSwipeShare = 0.4f;
// The finger rests before it lifts, or the list would glide on.
constexpr float kSwipeRest = 0.25f;

// Real time, unlike everything else the bot counts in, since this is what the work costs the
// machine.
template <class Work>
double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Rounds to the nearest frame: 0.25 s gives 15, and 0.005 s gives none.
long FramesIn(float seconds) {
    return std::lround(seconds / Bot::kFrameSeconds);
}

bool IsVideoUp() {
    return !Target(kVideo).Nodes().empty();
}

}  // namespace

Bot::Bot(const BotOptions& options)
    : drawEveryFrame(options.drawEveryFrame),
      clock(options.now),
      game(std::make_unique<Game>(options.launch, Game::Audience::Bot, clock)) {
    // Connected before the first Step, so that the events of the first frame are collected too.
    game->eventLogged.Connect([this](const std::string& name) { events.push_back(name); });
    Step();
}

// Defined here because the header only declares Game, and unique_ptr needs the whole type to
// delete it.
Bot::~Bot() = default;

void Bot::Quit() {
    Send(QuitEvent{});
}

void Bot::Step(float seconds) {
    elapsed += seconds;
    clock.Advance(seconds);
    FrameStats::Frame frame{.updateMilliseconds = MillisecondsOf([&] { game->Step(seconds); })};
    if (drawEveryFrame) {
        frame.drawMilliseconds = MillisecondsOf([&] { game->Draw(); });
        frame.drawCalls = Renderer::Get().Count().drawCalls;
        frame.textureBytes = Renderer::Get().Count().textureBytes;
    }
    // Added before stepped is emitted, as a listener may throw, as the one in PlayUntil does, and
    // the frame would go uncounted.
    stats.Add(frame);
    stepped.Emit();
}

void Bot::Wait(float seconds) {
    for (long frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Bot::TryWaitUntil(const Condition& condition, float limit) {
    const double deadline = elapsed + limit;
    // The condition is tested before the deadline, so one that already holds costs no frame, and a
    // limit of 0 still tests it once.
    while (!condition()) {
        if (elapsed >= deadline) return false;
        Step();
    }
    return true;
}

void Bot::WaitUntil(std::string_view what, const Condition& condition, float limit) {
    if (!TryWaitUntil(condition, limit)) Fail(fmt::format("waited {} s in vain for {}", limit, what));
}

void Bot::WaitForScene(std::string_view name, float limit) {
    const auto arrived = [name] { return Scenes::Get().ActiveName() == name; };
    WaitUntil(fmt::format("the scene {}", name), arrived, limit);
}

Vec2 Bot::WaitFor(const Target& target, float limit) {
    std::optional<Vec2> pixel;
    // No frame runs between finding the pixel and returning it, so the caller can press there
    // before anything moves.
    const auto found = [&] { return (pixel = target.PressPoint()).has_value(); };
    WaitUntil(fmt::format("a way to press {}", target.Name()), found, limit);
    return *pixel;  // NOLINT(bugprone-unchecked-optional-access): the wait ends only once it is found
}

void Bot::RepeatUntil(std::string_view what, const Condition& condition, const std::function<void()>& act,
                      float limit) {
    // The action runs inside the tested condition, so TryWaitUntil supplies the frame between two
    // tries. Testing again after act saves that frame when act itself got there, and frames that
    // act runs count towards the limit.
    const auto actUnlessDone = [&] {
        if (condition()) return true;
        act();
        return condition();
    };
    WaitUntil(what, actUnlessDone, limit);
}

bool Bot::PlayUntil(const Condition& condition, const std::function<void()>& play) {
    struct BreakOff {};
    const Object watch;
    stepped.Connect(watch, [&] {
        // Thrown out of Step, through whatever bot call the play is in. BreakOff has no base
        // class, so a handler for std::exception inside the play does not swallow it.
        if (condition()) throw BreakOff{};
    });
    try {
        play();
    } catch (const BreakOff&) {
        return true;
    }
    return false;
}

void Bot::Press(const Target& target) {
    // Comes before the wait, because lifting the finger runs a frame in which the target could
    // move away from a pixel found earlier.
    Release();
    const Vec2 pixel = WaitFor(target);
    // Set before the event is sent: the frame that follows may throw, and the next Release must
    // still lift the finger.
    fingerDown = true;
    SendPointer(Touch::Down, pixel);
}

void Bot::Move(const Target& target, float seconds) {
    std::optional<Vec2> end;
    WaitUntil(target.Name(), [&] { return (end = target.Place()).has_value(); });
    const Vec2 start = finger;
    // At least one frame, so that a move of 0 seconds still sends one event, straight to the end.
    const long frames = std::max(FramesIn(seconds), 1L);
    for (long frame = 1; frame <= frames; ++frame) {
        // The end is looked up afresh for each frame, and the last known place serves if the
        // target is gone. In a move of 0.3 s, frame 9 of 18 is halfway from the start to the
        // current end, and frame 18 is exactly on it.
        end = target.Place().value_or(*end);  // NOLINT(bugprone-unchecked-optional-access): found by the wait
        SendPointer(Touch::Move, Lerp(start, *end, static_cast<float>(frame) / frames));
    }
}

void Bot::Release() {
    if (!fingerDown) return;
    fingerDown = false;
    SendPointer(Touch::Up, finger);
}

void Bot::Tap(const Target& target) {
    Press(target);
    Release();
}

bool Bot::TryTap(const Target& target) {
    if (!CanPress(target)) return false;
    Tap(target);
    return true;
}

void Bot::Drag(const Target& from, const Target& to, float seconds) {
    Press(from);
    Move(to, seconds);
    Release();
}

void Bot::ScrollTo(const Target& list, const Target& target) {
    ScrollUntil(list, target.Name(), [&] { return CanPress(target); });
}

void Bot::ScrollUntil(const Target& list, std::string_view what, const Condition& condition) {
    // The end first, then back to the start. A direction is done when Swipe reports that the list
    // no longer moves.
    for (const float direction : {1, -1}) {
        do {
            if (condition()) return;
        } while (Swipe(WaitForScrollView(list), direction));
    }
    // The frames of the very last swipe may have met the condition, and the loop has not tested it
    // since.
    if (!condition()) Fail(fmt::format("scrolling {} does not bring up {}", list.Name(), what));
}

bool Bot::WatchVideo() {
    if (!IsVideoUp()) return false;
    WaitUntil("the video to end", [] { return !IsVideoUp(); });
    Step();
    return true;
}

bool Bot::SkipVideo() {
    if (!IsVideoUp()) return false;
    // TryTap does not wait, so a button that cannot be pressed yet is simply tried again after the
    // next frame.
    RepeatUntil("the video to be skipped", std::not_fn(IsVideoUp), [this] { TryTap(kSkipVideo); });
    Step();
    return true;
}

void Bot::Type(std::string text) {
    WaitUntil("a text field with the focus", [] { return Pointer::Get().WantsText(); });
    Send(TextEvent{std::move(text)});
    Step();
}

void Bot::PressKey(Key key) {
    Send(KeyEvent{key});
    Step();
}

void Bot::Unfocus() {
    // No Up event is sent for a finger that was down, and a later Release does nothing.
    fingerDown = false;
    Send(FocusEvent{false});
    unfocused.Emit();
    Step();
    Send(FocusEvent{true});
    Step();
}

Picture Bot::Screenshot() {
    return Renderer::Get().CaptureScreen();
}

std::string Bot::TakeStats() {
    return stats.TakeReport(Renderer::Get().Count().textureBytes, World::Get().CountNodes());
}

void Bot::Fail(std::string_view reason) const {
    throw BotFailure(fmt::format("{}\n{}", reason, sight::Describe()));
}

void Bot::Send(const InputEvent& event) {
    game->Handle(event);
}

// Each pointer event gets a frame of its own, so a tap takes two: one for Down, one for Up.
void Bot::SendPointer(Touch action, Vec2 pixel) {
    finger = pixel;
    Send(PointerEvent{action, pixel});
    Step();
}

Ref<const ScrollView> Bot::WaitForScrollView(const Target& list) {
    const ScrollView* view = nullptr;
    WaitUntil(fmt::format("a way to scroll {}", list.Name()), [&] {
        const std::vector<const Node*> nodes = list.Nodes();
        // Only the first node found counts, and view is set anew at each try, so the one returned
        // passed the test in the current frame.
        view = nodes.empty() ? nullptr : nodes.front()->GetBelow<ScrollView>();
        return view && view->IsRunning() && sight::Reaches(sight::MiddleOf(view->node), view->node);
    });
    return view;
}

// Towards the end for a direction of 1. False when the list would not move.
bool Bot::Swipe(Ref<const ScrollView> view, float direction) {
    const float before = view->Offset();
    const Vec2 onwards = view->axis == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0);
    // With a view length of 500 and a direction of 1, the finger travels 200: upwards in a
    // vertical list, to the left in a horizontal one.
    const Vec2 reach = onwards * (direction * kSwipeShare * view->ViewLength());
    const Vec2 end = view->node.WorldTransform() * (view->node.LocalRect().Centre() + reach);
    Press(Target::Pixel(sight::MiddleOf(view->node)));
    Move(Target::WorldPoint(end), kDragSeconds);
    Wait(kSwipeRest);
    Release();
    // The view may be gone after the frames of the swipe, so it is tested before its offset is
    // read. A change of less than 1 counts as not moving.
    return view && std::abs(view->Offset() - before) >= 1;
}

}  // namespace pup
