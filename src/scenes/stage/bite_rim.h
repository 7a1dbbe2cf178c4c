// Inks the hard edge that a dish's bite masks leave, following how many of them are on.
#pragma once

#include <vector>

#include "engine/render/sprite_mask.h"

namespace pup::stage {

class BiteRim : public SpriteRenderer {
public:
    std::vector<Ref<SpriteMask>> masks;
    std::vector<SpritePtr> rims;  // after one bite, after two, and so on; the last bite leaves nothing to ink

    void Paint(Painter& painter) override;
};

}  // namespace pup::stage
