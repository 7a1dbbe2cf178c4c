/*
 * Sets the flag that makes the menu open its decorations shop, then leaves.
 */
#include "marts/spirit_missing_cart.h"

#include "data/data_param.h"
#include "marts/mart_controller.h"

namespace pup {

void SpiritMissingCart::backToDecorFromDogMart() {
    DataParam::Get().straightToDecor = true;
    Mart().ExitMart();
}

}  // namespace pup
