// The delivery mode's ordering panel, as far as the root and the menu know it.
#pragma once

#include "frame/ui_properties.h"

namespace pup {

class OrderingPanel : public UIProperties {
public:
    // Shows the cart's total and count.
    virtual void DisplayBouderTotal() = 0;
};

}  // namespace pup
