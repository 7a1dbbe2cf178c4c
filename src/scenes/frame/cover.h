// The loading cover: the launch picture, and the curtain whose paw-shaped iris closes between scenes.
#pragma once

namespace pup {

class LoadingPanel;
class Node;

// It starts closed, on the launch picture.
LoadingPanel& BuildCover(Node& parent);

}  // namespace pup
