// The drifting pattern of paws and bones behind the cover and the video break.
#pragma once

namespace pup {

class Node;

void BuildWallpaper(Node& parent);

}  // namespace pup
