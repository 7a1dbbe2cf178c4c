// The bot in the Christmas mart.
#pragma once

namespace pup {

class Bot;

// From wherever the visit stands: fills the cart, pays, opens the gift box, feeds and returns to the menu.
void FinishNoelMart(Bot& bot);

// Pans to Santa, or waits for the reindeer to pass, and wins the gift on the cart.
void WinGift(Bot& bot, bool fromSanta);

}  // namespace pup
