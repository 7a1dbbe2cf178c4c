// The panel that ends a delivery or a visit to a mart: a flash, the photo, and the choice of reward.
#pragma once

namespace pup {

class Node;

Node& BuildEndPanel(Node& parent);

}  // namespace pup
