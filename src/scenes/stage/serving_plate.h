// On a dish's plate. It stays on the table while the stream is live and the dish is carried to the dog; before and
// after that it is part of the dish.
#pragma once

#include "engine/scene/node.h"

namespace pup {
class Drawable;
}

namespace pup::stage {

class ServingPlate : public Component {
public:
    // The plate begins as a child of the dish.
    ServingPlate(Drawable& dish, Drawable& plate);

private:
    void Update() override;

    Ref<Drawable> dish;
    Drawable& plate;
    Placement underDish;
    int orderFromDish;
};

}  // namespace pup::stage
