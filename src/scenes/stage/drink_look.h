// Brings the liquid in the cup to life: its surface, the splash while it rises, and the wave between its two colours.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "scenes/stage/cup_shape.h"

namespace pup {
class SpriteRenderer;
class TeaCup;
}  // namespace pup

namespace pup::stage {

class DrinkLook : public Component {
public:
    Ref<TeaCup> cup;
    Ref<SpriteRenderer> surface;
    Ref<SpriteRenderer> splash;

private:
    void Update() override;

    void FitSurface(float height);
    void Slosh();

    const Sprite* shapedLike = nullptr;
    std::optional<CupShape> shape;
    float lastHeight = 0;
    float lastTilt = 0;
};

}  // namespace pup::stage
