// The Christmas mart's scene.
#pragma once

namespace pup {

void RegisterNoelScene();

}  // namespace pup
