#pragma once

#include <cstdint>
#include <random>

#include "engine/scene/geometry.h"

namespace pup {

class Bot;

// Plays at random, to shake out what no plan would try. It has dice of its own and leaves the game's alone.
class Monkey {
public:
    Monkey(Bot& bot, uint64_t seed) : bot(bot), dice(seed) {}

    // Taps, double taps, drags, typing, skipped videos, long frames and losses of focus, with short waits between.
    void Play(int actions);

private:
    void Act();
    void Drag(bool loseFocus);
    void Carry();
    void Type();
    Vec2 PickPixel();
    float Between(float low, float high);

    Bot& bot;
    std::mt19937_64 dice;
};

}  // namespace pup
