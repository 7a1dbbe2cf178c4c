// Pearls or a topping on the way from their cell to the cup. It follows the pointer until that is let go.
#pragma once

#include "data/content.h"
#include "engine/scene/node.h"

namespace pup {

class SpriteRenderer;

class Drag : public Component {
public:
    static constexpr char kListTag[] = "Scroll";

    Ref<Collider> col;
    Ref<SpriteRenderer> picture;

    // Call it before the option is marked as chosen: one that misses the cup hands the mark back.
    void Begin(const content::MaterialTea& dragged, Vec2 from);
    // For the drop zone, which takes what was dragged.
    const content::MaterialTea& Deliver();

    void TriggerExited(Collider& other) override;

private:
    void Update() override;
    void Release();

    const content::MaterialTea* option = nullptr;
    int optionInCup = 0;
    bool delivered = false;
};

}  // namespace pup
