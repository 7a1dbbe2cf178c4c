// Leaves a dish's plate on the table while the dish is carried to the dog, and puts the two together for the photo.
#pragma once

#include "engine/scene/node.h"

namespace pup {
class Drawable;
}

namespace pup::stage {

class ServingPlate : public Component {
public:
    // The plate begins as a child of the dish, whose node this is on.
    ServingPlate(Drawable& dish, Drawable& plate);

private:
    void Enabled() override;
    void Update() override;

    Drawable& dish;
    Ref<Drawable> plate;
    Placement underDish;
    int orderFromDish;
};

}  // namespace pup::stage
