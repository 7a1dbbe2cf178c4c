// The scenes before the menu, and the objects that they make for the whole run.
#pragma once

namespace pup {

// The logo screen that the launch does without.
inline constexpr char kHoppingLogoScene[] = "HoppingLogo";

void RegisterLaunchScenes();

}  // namespace pup
