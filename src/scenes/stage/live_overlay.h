// What lies over the picture while the dog is live: the badge, the chat with the player's field, and the fan's offer.
#pragma once

namespace pup {

class LiveShow;
class Node;

namespace stage {

void BuildLiveOverlay(Node& ui, LiveShow& show);
Node& BuildFanDonate(Node& ui);
void RegisterComment();

}  // namespace stage
}  // namespace pup
