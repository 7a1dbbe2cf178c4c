// The cup and what is in it, from the first step to the photo.
#pragma once

#include <vector>

#include "data/content.h"
#include "engine/anim/tween.h"

namespace pup {

class SpriteRenderer;

// The start of the cups' template paths, which end in the option's name.
inline constexpr char kCupTemplates[] = "Prefabs/Tea/Cup/";

class TeaCup : public Component {
public:
    Ref<Node> labelHolder;        // carries everything, and slides when cups are swapped
    Ref<Node> postObject;         // the chosen cup's back and walls, and the parent of what is dropped in
    Ref<SpriteRenderer> cupMask;  // the liquid, in the shape of the full cup
    Ref<Node> cover;              // the mask that shows the liquid up to its own height
    Ref<Node> risingToppingCollider;
    Ref<Node> maskEffectTrans;  // ends the poured stream at the cup's floor
    Ref<Node> strawCol;         // the tip of the straw, tagged "Drink"
    Ref<Node> stickerDoneTea;

    int pos = 0;  // the chosen cup
    std::vector<Ref<Node>> bobas;
    Ref<Node> topping;

    // Becomes that option of the cup step.
    void TakeShape(int cup);
    // The chosen cup's three levels.
    const content::Water& Levels() const;

    // Lowers the liquid by that much, in the cup's own units.
    void Drain(float depth);
    bool IsEmpty() const;
    Tween Refill(float seconds);
};

}  // namespace pup
