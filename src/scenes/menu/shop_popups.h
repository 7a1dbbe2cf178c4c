// The looks of the shop's buy popup and of a spirit's certificate.
#pragma once

namespace pup {
class Node;
}

namespace pup::menu {

Node& BuildMoneyPopup(Node& parent);
Node& BuildCertificate(Node& parent);

}  // namespace pup::menu
