// The popups behind the menu's buttons, and the developers' panel.
#pragma once

#include "scenes/menu/menu_frame.h"

namespace pup {

void BuildRewardPopups(const menu::Frame& frame, const menu::PopupButtons& buttons);
// The invitation is known by its path, since the settings of every scene open it.
void RegisterInvitationPopup();

}  // namespace pup
