// The scene "Menu": the dog at home.
#pragma once

namespace pup {

void RegisterMenuScene();

}  // namespace pup
