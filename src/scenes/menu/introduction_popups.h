// The looks of the popups that introduce the mart and delivery.
#pragma once

namespace pup {
class Node;
}

namespace pup::menu {

Node& BuildMartIntroduction(Node& parent);
Node& BuildDeliveryIntroduction(Node& parent);

}  // namespace pup::menu
