// The end of a stream: the photo button, the flash, and the layout with the photo and the reward bar.
#pragma once

#include "scenes/stage/stage_scene.h"

namespace pup {

class Image;
class LiveShow;

namespace stage {

void BuildResult(const Frame& frame, LiveShow& show, Node& table);
// An opaque picture that covers its parent without being stretched out of shape.
Image& BuildSky(Node& parent, std::string sprite);

}  // namespace stage
}  // namespace pup
