// The card of the viewer's order and its hint popup.
#pragma once

#include "engine/scene/template.h"

namespace pup {

// Its top node has a GameplayQuest. The card is 640 pixels wide, and reaches from 80 above that node to 200 below.
Template OrderCardTemplate();

}  // namespace pup
