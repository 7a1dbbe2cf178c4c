// The popup that a spirit shelf opens when the player has no companion spirit. It leads to the decorations shop.
#pragma once

#include "frame/popup_manager.h"

namespace pup {

class SpiritMissingCart : public PopupManager {
public:
    void backToDecorFromDogMart();
};

}  // namespace pup
