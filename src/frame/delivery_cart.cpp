/*
 * Keeps the cart as a flat list with one entry for each portion, so a dish ordered twice stands
 * there twice, and counting and pricing just walk the list. `AddMenuDeliverySave` makes or erases
 * an entry, then tells the listeners and last `CartChanged`. The video counters are a separate
 * table by store and dish, which `CreateDataDeliver` must size before it can be indexed.
 */
#include "frame/delivery_cart.h"

#include <algorithm>

#include "data/data_controller.h"
#include "data/data_param.h"

namespace pup {
namespace {

const std::vector<content::StoreDelivery>& Stores() {
    return DataController::ins->dataDelivery.storeDelivery;
}

auto IsDish(int indexInMenu, int indexStore) {
    return [=](const DeliveryCart::MenuDeliverySave& entry) {
        return entry.indexInMenu == indexInMenu && entry.indexStore == indexStore;
    };
}

DeliveryCart::MenuDeliverySave MakeEntry(int indexInMenu, int indexStore) {
    // `at` throws on an index outside the content. The copied dish fills the base part, and the
    // store's index precedes the dish's, as in the struct.
    DeliveryCart::MenuDeliverySave entry{Stores().at(indexStore).menuDelivery.at(indexInMenu), indexStore, indexInMenu};
    for (int step = 1; step <= entry.maxStep; ++step) {
        entry.nameSkin.push_back(entry.nameMenu + "/" + std::to_string(step));
    }
    return entry;
}

}  // namespace

void DeliveryCart::AddMenuDeliverySave(bool add, int indexInMenu, int indexStore) {
    if (add) {
        menuDeliverySave.push_back(MakeEntry(indexInMenu, indexStore));
    } else {
        const auto first = std::ranges::find_if(menuDeliverySave, IsDish(indexInMenu, indexStore));
        if (first != menuDeliverySave.end()) menuDeliverySave.erase(first);
    }
    // Sent even when there was no such dish to take out.
    DataParam::Get().DisplayAfterAddOrSubMenuItem.Emit();
    CartChanged();
}

int DeliveryCart::GetNumberMenuItem(int indexInMenu, int indexStore) const {
    return static_cast<int>(std::ranges::count_if(menuDeliverySave, IsDish(indexInMenu, indexStore)));
}

int DeliveryCart::GetTotalPriceMenu() const {
    int total = 0;
    for (const MenuDeliverySave& entry : menuDeliverySave) total += entry.price;
    return total;
}

void DeliveryCart::CreateDataDeliver() {
    // Starts after the stores already there, so a second call keeps their counts.
    for (size_t store = countVideoDeliverySave.size(); store < Stores().size(); ++store) {
        countVideoDeliverySave.push_back({std::vector<int>(Stores()[store].menuDelivery.size())});
    }
}

void DeliveryCart::ResetCountVideoDelivery() {
    menuDeliverySave.clear();
    for (CountVideoDeliverySave& store : countVideoDeliverySave) std::ranges::fill(store.countVideo, 0);
}

}  // namespace pup
