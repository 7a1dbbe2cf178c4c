/*
 * Registers the game's scenes, group by group, and then loads the first one.
 */
#include "scenes/register.h"

#include "frame/scene_names.h"
#include "scenes/delivery/delivery_scene.h"
#include "scenes/frame/launch_scenes.h"
#include "scenes/marts/dogmart_scene.h"
#include "scenes/marts/noel_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/stage/stage_scene.h"

namespace pup {

void RegisterScenes() {
    RegisterLaunchScenes();
    RegisterMenuScene();
    RegisterStage();
    RegisterDogmartScene();
    RegisterNoelScene();
    RegisterDelivery();

    // Has to stay last, as the start scene is looked up among those registered above.
    Scenes::Get().Load(scene::kStart);
}

}  // namespace pup
