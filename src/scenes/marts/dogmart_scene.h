// The everyday mart's scene.
#pragma once

namespace pup {

void RegisterDogmartScene();

}  // namespace pup
