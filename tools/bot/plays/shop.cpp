/*
 * Finds shop cells by what they stand for, taps them and gets elements equipped. `ObtainDecor`
 * builds on `TapDecor`, and that on `OpenShopTab`, which opens the shop first if it is not
 * running.
 */
#include "bot/plays/shop.h"

#include "bot/bot.h"
#include "bot/sight.h"
#include "data/data_controller.h"
#include "menu/shop/decor_button.h"
#include "menu/shop/decor_element.h"
#include "menu/shop/shop_manager.h"

namespace pup {
namespace {

constexpr float kSettleSeconds = 0.5f;

// Searches active nodes only and gives the container of the first match, or null if nothing
// matches.
template <class Cell, class Wanted>
const Node* FindCell(Wanted wanted) {
    const std::vector<const Node*> cells =
        sight::ActiveNodes([&](const Node& node) { return node.Get<Cell>() && wanted(*node.Get<Cell>()); });
    return cells.empty() ? nullptr : cells.front()->Get<Cell>()->container.Get();
}

}  // namespace

void OpenShopTab(Bot& bot, int category) {
    if (!ShopManager::shop || !ShopManager::shop->IsRunning()) {
        bot.Tap("Decor");
        bot.Wait(kSettleSeconds);
    }
    const Node* tab = FindCell<DecorButton>([&](const DecorButton& cell) { return cell.indexDecor == category; });
    if (!tab) bot.Fail("the shop has no such tab");
    bot.Tap(*tab);
}

void TapDecor(Bot& bot, int category, int element) {
    OpenShopTab(bot, category);
    const Node* cell = nullptr;
    bot.ScrollUntil("Elements", "the element's cell", [&] {
        // Searched anew on each try, since scrolling can change which cells are active and what
        // they show. A cell without an index is passed over.
        cell = FindCell<DecorElement>([&](const DecorElement& tried) {
            return tried.indexOption && ShopManager::shop->Element(*tried.indexOption).indexDecor == element;
        });
        return cell && bot.CanPress(*cell);
    });
    bot.Tap(*cell);
}

void ObtainDecor(Bot& bot, int category, int element) {
    TapDecor(bot, category, element);
    const auto isEquipped = [&] { return Save().shopDataDecor.at(category).elementSelect == element; };
    // The save tells when this is done, not the popup. Buying or unlocking may leave Equip still
    // to press, so the buttons are tried in that order in each round.
    bot.RepeatUntil("the element to be equipped", isEquipped, [&] {
        if (bot.WatchVideo()) return;
        for (const char* button : {"MoneyPopup/Buy", "MoneyPopup/Unlock", "MoneyPopup/Equip"}) bot.TryTap(button);
    });
    bot.Wait(kSettleSeconds);
}

}  // namespace pup
