// Scrolls a tiled picture without end.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace pup {

class Image;

class MovingBackground : public Component {
public:
    Ref<Image> background;
    Vec2 pos{0, 0};  // the speed, in tiles a second

private:
    void Update() override;
};

}  // namespace pup
