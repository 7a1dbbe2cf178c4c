// Puts the data object and the services' components into the world, for the whole run.
#pragma once

#include "data/content.h"

namespace pup {

// Needs the World, the Device and DataParam. The save is loaded when this returns; the start-up sequence runs in the
// next frame, ahead of every other `Started`.
void BuildServiceNodes(content::Tables tables);

}  // namespace pup
