// The game's one random generator. The same seed gives the same draws on every platform.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/scene/sole.h"

namespace pup {

class Random : public Sole<Random> {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    uint64_t Next();

private:
    uint64_t state;
};

// From `low` up to but not including `high`; `low` when the range is empty.
int RandomInt(int low, int high);
float RandomFloat(float low, float high);

template <class List>
const auto& RandomPick(const List& list) {
    return list.at(RandomInt(0, static_cast<int>(std::size(list))));
}

}  // namespace pup
