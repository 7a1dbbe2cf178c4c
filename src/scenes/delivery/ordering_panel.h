// The look of the ordering panel: a street of storefronts, their menus, the cart and the courier's ride.
#pragma once

namespace pup {

class Node;

inline constexpr char kOrderingPanel[] = "StoreDeliveryPanel";

Node& BuildOrderingPanel(Node& parent);

}  // namespace pup
