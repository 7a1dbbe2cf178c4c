// The bot in the everyday mart.
#pragma once

namespace pup {

class Bot;

// From wherever the visit stands: fills the cart as far as the coins go, pays, feeds and returns to the menu.
void FinishMart(Bot& bot);

}  // namespace pup
