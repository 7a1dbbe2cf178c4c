#include "scenes/register.h"

#include "frame/scene_names.h"
#include "scenes/frame/launch_scenes.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/stage/stage_scene.h"

namespace pup {

void RegisterScenes() {
    RegisterLaunchScenes();
    RegisterMenuScene();
    RegisterStage();

    Scenes::Get().Load(scene::kStart);
}

}  // namespace pup
