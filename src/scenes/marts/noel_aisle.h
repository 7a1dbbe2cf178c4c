// The Christmas mart's street: three stalls, Santa, the reindeer, and the scenery around them.
#pragma once

namespace pup {

class DogmartNoelManager;
class Node;

// It reaches this far to each side, in world units: beyond where the reindeer turns.
constexpr float kNoelAisleEnd = 21;

void BuildNoelAisle(DogmartNoelManager& mart, Node& aisle);

}  // namespace pup
