// The dishes put together in the ordering panel, for the delivery scene to serve. Nothing of it is saved.
#pragma once

#include <string>
#include <vector>

#include "data/content.h"

namespace pup {

class DeliveryCart {
public:
    // A copy of a store's dish.
    struct MenuDeliverySave : content::MenuDelivery {
        int indexStore = 0;
        int indexInMenu = 0;
        std::vector<std::string> nameSkin;  // one for each step of eating
    };
    // How many videos were watched for each dish of a store, since the ordering panel opened.
    struct CountVideoDeliverySave {
        std::vector<int> countVideo;
    };

    std::vector<MenuDeliverySave> menuDeliverySave;
    std::vector<CountVideoDeliverySave> countVideoDeliverySave;

    // Appends the dish, or takes out its first entry.
    void AddMenuDeliverySave(bool add, int indexInMenu, int indexStore);
    int GetNumberMenuItem(int indexInMenu, int indexStore) const;
    int GetTotalPriceMenu() const;
    // Sizes the counters to the content.
    void CreateDataDeliver();
    // Empties the cart and zeroes the counters, telling nobody.
    void ResetCountVideoDelivery();

protected:
    ~DeliveryCart() = default;

    // After the listeners of `DisplayAfterAddOrSubMenuItem`.
    virtual void CartChanged() = 0;
};

}  // namespace pup
