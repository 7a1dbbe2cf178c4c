// The card that shows a viewer's order, as far as the popup hub knows it.
#pragma once

#include "engine/scene/component.h"

namespace pup {

class OrderCard : public Component {
public:
    // While the card pays its order, nothing but the payment may close it.
    bool isPaying = false;

    virtual void DisplayQuest() = 0;
};

}  // namespace pup
