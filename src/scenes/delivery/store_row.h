// The look of a store in the ordering panel: its front, its days, and the cards of its dishes.
#pragma once

namespace pup {

class Node;
class SlotStoreDelivery;
class StoreDeliveryPanel;

inline constexpr float kStoreRowWidth = 560;

// The row is named after its store. Its button is "Storefront".
SlotStoreDelivery& BuildStoreRow(StoreDeliveryPanel& panel, Node& parent, int index);

}  // namespace pup
