#pragma once

#include "engine/scene/color.h"
#include "engine/scene/component.h"

namespace pup {

class Painter;

// How a drawable answers to the sprite masks whose range holds its sorting order.
enum class Masking { None, Inside, Outside };

// Something that is drawn at its node. Drawing goes by sorting order, then by tree order.
class Drawable : public Component {
public:
    // Paints in reference pixels around the node. In the world 100 of them make a unit; under a canvas, one does.
    virtual void Paint(Painter& painter) = 0;

    float PixelsPerUnit() const;

    int sortingOrder = 0;  // Added to the order of the canvas or group above, if there is one.
    Color color;
    Masking masking = Masking::None;
};

}  // namespace pup
