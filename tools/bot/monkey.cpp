#include "bot/monkey.h"

#include <algorithm>
#include <array>

#include "bot/bot.h"
#include "bot/sight.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer.h"

namespace pup {
namespace {

enum class Antic { Tap, DoubleTap, Drag, InterruptedDrag, Carry, LongFrame, LoseFocus };

constexpr std::array kOdds = {48, 14, 14, 2, 14, 5, 3};  // in the order of Antic
constexpr float kShareAimed = 0.8f;
constexpr float kShareOfVideosSkipped = 0.5f;
constexpr float kLongestWait = 0.5f;
constexpr float kLongestDrag = 0.6f;
constexpr float kLongestHold = 2;
constexpr float kFurthestBelow = 2;  // world units
constexpr float kLongestFrame = 5;
constexpr int kMostErased = 8;
constexpr float kShareTyped = 0.6f;  // of the actions while a field has the focus
// Without second thoughts about these it would leave every mode within a few presses.
constexpr std::array kWaysOut = {"Settings", "BackHome", "ExitMart", "Back", "CloseDelivery"};
constexpr int kSecondThoughts = 2;
constexpr std::array kWords = {
    "a", "Rex", " ", "<b>", "<color=", "{}%s", "\"\\", "Éñ", "\U0001F436", "A very long name"};

}  // namespace

void Monkey::Play(int actions) {
    for (int done = 0; done < actions; ++done) {
        const bool sawVideo = Between(0, 1) < kShareOfVideosSkipped ? bot.SkipVideo() : bot.WatchVideo();
        if (!sawVideo) Act();
        bot.Wait(Between(0, kLongestWait));
    }
}

void Monkey::Act() {
    if (Pointer::Get().WantsText() && Between(0, 1) < kShareTyped) return Type();
    const auto antic = static_cast<Antic>(std::discrete_distribution(kOdds.begin(), kOdds.end())(dice));
    switch (antic) {
        case Antic::Tap: bot.Tap(Target::Pixel(PickPixel())); break;
        case Antic::DoubleTap: {
            const Target spot = Target::Pixel(PickPixel());
            bot.Tap(spot);
            bot.Tap(spot);
            break;
        }
        case Antic::Drag:
        case Antic::InterruptedDrag: Drag(antic == Antic::InterruptedDrag); break;
        case Antic::Carry: Carry(); break;
        case Antic::LongFrame: bot.Step(Between(Bot::kFrameSeconds, kLongestFrame)); break;
        case Antic::LoseFocus: bot.Unfocus(); break;
    }
}

void Monkey::Drag(bool loseFocus) {
    bot.Press(Target::Pixel(PickPixel()));
    const Vec2 end = PickPixel();
    bot.Move(Target::Pixel(end), Between(0, kLongestDrag));
    if (loseFocus) bot.Unfocus();
    bot.Release();
}

// Holds a thing where it may be wanted, at a mouth or over a cup. The finger goes below, as things ride above it.
void Monkey::Carry() {
    const auto places = sight::ActiveNodes([](const Node& node) { return node.Get<Collider>() != nullptr; });
    if (places.empty()) return Drag(false);
    const Vec2 place = places[dice() % places.size()]->Get<Collider>()->WorldBounds().Centre();
    const Vec2 end = sight::PixelOf(place - Vec2{0, Between(0, kFurthestBelow)});
    bot.Press(Target::Pixel(PickPixel()));
    bot.Move(Target::Pixel(end), Between(0, kLongestDrag));
    bot.Wait(Between(0, kLongestHold));
    bot.Release();
}

void Monkey::Type() {
    for (auto erased = dice() % kMostErased; erased > 0; --erased) bot.PressKey(Key::Backspace);
    if (Pointer::Get().WantsText()) bot.Type(kWords[dice() % kWords.size()]);
}

// Mostly something that can be pressed, or the monkey would hardly get anywhere.
Vec2 Monkey::PickPixel() {
    if (Between(0, 1) < kShareAimed) {
        const auto pressables = sight::Pressables();
        for (int thoughts = 0; !pressables.empty(); ++thoughts) {
            const auto& [node, pixel] = pressables[dice() % pressables.size()];
            if (thoughts == kSecondThoughts || std::ranges::find(kWaysOut, node->name) == kWaysOut.end()) return pixel;
        }
    }
    return {Between(0, sight::Size().x), Between(0, sight::Size().y)};
}

float Monkey::Between(float low, float high) {
    return std::uniform_real_distribution(low, high)(dice);
}

}  // namespace pup
