// The steps of a delivery, from the ordering panel to the last bite.
#pragma once

#include <string>

namespace pup {

class Bot;
class ItemDeliveryController;

// In the ordering panel. Stores and dishes go by their names in the content.
void UnfoldStore(Bot& bot, const std::string& store);
// Also watches the video that the dish may cost.
void AddDish(Bot& bot, const std::string& store, const std::string& dish);
// From a full cart until the dishes stand on the table.
void OrderAndUnpack(Bot& bot);

// Takes the dish or a portion to the dog's mouth, and keeps the finger down.
void CarryToMouth(Bot& bot, const ItemDeliveryController& item);
void FeedDish(Bot& bot, const ItemDeliveryController& item);

}  // namespace pup
