#include "bot/monkey.h"

#include <array>

#include "bot/bot.h"
#include "bot/sight.h"

namespace pup {
namespace {

enum class Antic { Tap, DoubleTap, Drag, InterruptedDrag, LongFrame, LoseFocus };

constexpr std::array kOdds = {52, 14, 24, 2, 5, 3};  // in the order of Antic
constexpr float kShareAimed = 0.8f;
constexpr float kShareOfVideosSkipped = 0.5f;
constexpr float kLongestWait = 0.5f;
constexpr float kLongestDrag = 0.6f;
constexpr float kLongestFrame = 5;

}  // namespace

void Monkey::Play(int actions) {
    for (int done = 0; done < actions; ++done) {
        const bool sawVideo = Between(0, 1) < kShareOfVideosSkipped ? bot.SkipVideo() : bot.WatchVideo();
        if (!sawVideo) Act();
        bot.Wait(Between(0, kLongestWait));
    }
}

void Monkey::Act() {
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

// Mostly something that can be pressed, or the monkey would hardly get anywhere.
Vec2 Monkey::PickPixel() {
    if (Between(0, 1) < kShareAimed) {
        const auto pressables = sight::Pressables();
        if (!pressables.empty()) return pressables[dice() % pressables.size()].pixel;
    }
    return {Between(0, sight::Size().x), Between(0, sight::Size().y)};
}

float Monkey::Between(float low, float high) {
    return std::uniform_real_distribution(low, high)(dice);
}

}  // namespace pup
