#include "scenes/frame/launch_scenes.h"

#include "engine/scene/world.h"
#include "frame/check_update_game.h"
#include "frame/delivery_controller.h"
#include "frame/loading_panel.h"
#include "frame/logo_controller.h"
#include "frame/music_controller.h"
#include "frame/pop_up_mess.h"
#include "frame/scene_names.h"
#include "frame/touching_screen.h"
#include "scenes/delivery/ordering_panel.h"
#include "scenes/frame/coins.h"
#include "scenes/frame/cover.h"
#include "scenes/frame/end_panel.h"
#include "scenes/frame/settings_popup.h"
#include "scenes/frame/toast.h"
#include "scenes/kit/kit.h"

namespace pup {
namespace {

constexpr char kEndPanel[] = "EndDeliveryPanel";

Node& BuildTapMark(Node& parent) {
    Skeleton& skeleton = kit::Rig(parent, {.name = "TapMark", .rig = "tap_mark", .order = kit::layer::kTapMark});
    skeleton.blendSeconds = 0;
    skeleton.node.ignoresTimeScale = true;
    skeleton.node.Add<TouchingScreen>().handTouch = skeleton;
    return skeleton.node;
}

void BuildStart(Node& root) {
    const kit::SceneParts scene = kit::Scaffold(root);
    kit::Background(scene, root, "launch/sky_normal");
    root.AddChild("CheckUpdate").Add<CheckUpdateGame>();
}

void BuildLogo(Node& root) {
    kit::Scaffold(root);
    root.AddChild("MusicController").Add<MusicController>().handTouch = {"Prefabs/TapMark", BuildTapMark};

    auto& keeper = root.AddChild("Root").Add<DeliveryController>();
    BuildCoinPools(keeper.node);
    keeper.loadingPanel = BuildCover(keeper.node);
    keeper.popUpMess = BuildToast(keeper.node);
    keeper.namePanelNeedCreate = {kOrderingPanel, kEndPanel};
}

void BuildHoppingLogo(Node& root) {
    const kit::SceneParts scene = kit::Scaffold(root);
    kit::Background(scene, root, "launch/sky_normal");
    auto& controller = root.Add<LogoController>();
    controller.logoSG = kit::Rig(scene.canvas, {.rig = "logo"});
    controller.sceneName = scene::kMenu;
}

}  // namespace

void RegisterLaunchScenes() {
    Scenes::Get().Register(scene::kStart, BuildStart);
    Scenes::Get().Register(scene::kLogo, BuildLogo);
    Scenes::Get().Register(kHoppingLogoScene, BuildHoppingLogo);
    Templates::Get().Register({kEndPanel, BuildEndPanel});
    Templates::Get().Register({kComingSoonNotice, BuildComingSoon});
}

}  // namespace pup
