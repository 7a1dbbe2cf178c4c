// Delivery: the scene in which the dog gets its order, and the panel that places it.
#pragma once

namespace pup {

void RegisterDelivery();

}  // namespace pup
