// The settings popup of every scene.
#pragma once

namespace pup {

class Node;

Node& BuildSettingsPopup(Node& parent);

// The small notice for what is not in the game yet. It goes away by itself.
inline constexpr char kComingSoonNotice[] = "Prefabs/ComingSoon";
Node& BuildComingSoon(Node& parent);

}  // namespace pup
