// Makes every scene and template known to the engine.
#pragma once

namespace pup {

// Also asks for the first scene, which stands from the next frame on.
void RegisterScenes();

}  // namespace pup
