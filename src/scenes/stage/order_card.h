// The card of the viewer's order and its hint popup.
#pragma once

#include "engine/scene/template.h"

namespace pup {

// Its top node has a GameplayQuest. The card is 640 pixels wide, and reaches from 45 above that node to 230 below.
Template OrderCardTemplate();

}  // namespace pup
