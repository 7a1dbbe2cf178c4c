// A scene's popup hub and all that it shows: the purse, the gain overlay, the claimed coins and the emojis.
#pragma once

#include "frame/popup_property.h"
#include "scenes/kit/gauges.h"

namespace pup {

// Builds on `canvas`, with the purse in a group of its own, `topCanvasObjects`. The hub's `coin` is the purse's number.
// `emojiPos` stands at the lower right and may be moved. `displayMainAnimator` and `cerificatePopup` are the menu's to
// fill in.
PopupProperty& BuildPopupHub(Node& canvas, const kit::PurseOptions& purseOptions = {});

}  // namespace pup
