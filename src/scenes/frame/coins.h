// The coins that fly to a purse and the amounts that float up where they were earned.
#pragma once

namespace pup {

class Node;

// A coin that stands in the world, over every popup.
void BuildSpinningCoin(Node& parent);

// The pool manager, with the flying coins as its first pool and the amounts as its second.
void BuildCoinPools(Node& parent);

}  // namespace pup
