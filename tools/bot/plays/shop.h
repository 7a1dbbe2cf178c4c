// The decorations shop. Categories and elements go by their places in the content.
#pragma once

namespace pup {

class Bot;

// From the idle menu or the open shop: opens that category's tab.
void OpenShopTab(Bot& bot, int category);
// The same, and taps the element's cell.
void TapDecor(Bot& bot, int category, int element);
// The same, and buys, unlocks or equips it, whichever it needs. A spirit's certificate stays open.
void ObtainDecor(Bot& bot, int category, int element);

}  // namespace pup
