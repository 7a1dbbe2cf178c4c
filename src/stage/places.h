// The places where the stage puts its foods, and how it lifts them over what is around them.
#pragma once

namespace pup {

class Node;
class SpriteMask;

// An entry of the controller's `newPosOb` and one of its `newScale`.
struct Place {
    int position;
    int scale;
};

namespace place {
inline constexpr Place kTeaOnDisplay{0, 0};
inline constexpr Place kDishOnDisplay{1, 1};  // the position is the pizza's alone
inline constexpr Place kTeaOnStream{2, 2};
inline constexpr Place kDishOnStream{3, 3};
inline constexpr Place kBonusOnStream{4, 4};
inline constexpr Place kPizzaOnStream{5, 5};
inline constexpr Place kTeaInPhoto{9, 6};
inline constexpr Place kDishInPhoto{10, 6};
inline constexpr Place kBonusInPhoto{11, 5};
inline constexpr Place kPizzaInPhoto{12, 2};
}  // namespace place

// Takes a food over the other foods and the overlays.
inline constexpr int kLift = 7;

// Shifts the sorting order of every picture on and below the node, and the range of every mask.
void ChangeLayerRender(Node& thing, int delta);
void ChangeLayerSpriteMask(SpriteMask& mask, int delta);

}  // namespace pup
