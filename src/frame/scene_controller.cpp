/*
 * Gives scenes a default way home, through the cover to the menu.
 */
#include "frame/scene_controller.h"

#include "frame/loading_panel.h"
#include "frame/scene_names.h"

namespace pup {

void SceneController::GoHome() {
    Cover().OpenMe(scene::kMenu);
}

}  // namespace pup
