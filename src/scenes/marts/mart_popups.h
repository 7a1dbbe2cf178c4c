// The two popups that both marts open.
#pragma once

namespace pup {

class Node;

Node& BuildRestockPopup(Node& parent);
Node& BuildSpiritMissingPopup(Node& parent);

}  // namespace pup
