// The countdown of one timed shelf, and its new-stock badge. It runs only while its mart is open.
#pragma once

#include "data/save_data.h"
#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace pup {

class Text;

class RestockTimer : public Component {
public:
    // `index` is the shelf's entry in the lists of its mart's saved record.
    RestockTimer(SaveData::DogMart& saved, int index) : saved(saved), index(index) {}

    Ref<Text> timeCount;
    Ref<Node> notificationTimeObject;
    // The shelf has swapped to its other stock list.
    Signal<> restocked;

    int StockList() const { return saved.indexShop.at(index); }

    // Ticks every second from now, unless it already does.
    void Run();
    // Swaps the stock lists and winds the countdown up again.
    void ResetCart();
    void CheckNotificationTime();
    void MarkSeen();

private:
    void CountTimeShop();

    SaveData::DogMart& saved;
    int index;
};

}  // namespace pup
