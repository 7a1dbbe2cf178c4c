// The everyday mart's aisle: three shelves, the popcorn cart, the microwave, and the scenery between them.
#pragma once

namespace pup {

class DogmartManager;
class Node;

// Its ends, in world units.
constexpr float kDogmartLeftEnd = -20.6f;
constexpr float kDogmartRightEnd = 9;

void BuildDogmartAisle(DogmartManager& mart, Node& aisle);

}  // namespace pup
