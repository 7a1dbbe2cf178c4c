// What the shopping cart of either mart shows: the pictures in it, its counter and its pay button. The counts
// themselves are the controller's.
#pragma once

#include <vector>

#include "engine/anim/tween.h"

namespace pup {

class Animator;
class Image;
class Text;
struct Sprite;

class MartCart : public Component {
public:
    // A picture for each food that the cart holds. Each lies at its parent's origin.
    std::vector<Ref<Image>> foodCart;
    Ref<Node> objectParent;  // where picked pictures fly to
    Ref<Animator> cartAnim;  // "Cart" and "BackItem"
    Ref<Node> foodCartDecor;
    Ref<Text> foodCountTxt;
    Ref<Node> paycheckButton;
    Ref<Node> grayPaycheckButton;  // covers the pay button while the cart is empty

    // Writes the counter, and makes the pay button grey, plain or pulsing for an empty, filling or full cart.
    void ShowCount(int count);
    // A food lands, with its sound.
    void Drop(int slot, const Sprite* picture);
    // The answer to the back button, with its sound.
    void Rattle();
    // A food leaves: its picture rises and fades, and then the slot is empty.
    Routine Lift(int slot);
};

}  // namespace pup
