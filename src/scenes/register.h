// The list of everything that can be loaded by name or by path.
#pragma once

namespace pup {

// Registers every scene and template, and loads the first scene.
void RegisterScenes();

}  // namespace pup
