// Furnishes the delivery scene with the player's own room and table.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pup {

class SpriteRenderer;
struct Sprite;

class BGController : public Component {
public:
    Ref<SpriteRenderer> spBg;
    Ref<SpriteRenderer> spTable;
    Ref<SpriteRenderer> spTableDecore;
    std::vector<const Sprite*> tableDecoreSp;  // by table; the first has no decoration

private:
    void Started() override;
};

}  // namespace pup
