// The end of a stream: the photo button, the flash, and the layout with the photo and the reward bar.
#pragma once

#include "scenes/stage/stage_scene.h"

namespace pup {

class LiveShow;

namespace stage {

void BuildResult(const Frame& frame, LiveShow& show);

}  // namespace stage
}  // namespace pup
