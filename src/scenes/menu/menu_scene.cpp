#include "scenes/menu/menu_scene.h"

#include "data/sounds.h"
#include "frame/music_controller.h"
#include "frame/scene_controller.h"
#include "frame/scene_names.h"
#include "scenes/frame/popup_hub.h"
#include "scenes/frame/settings_popup.h"
#include "scenes/kit/kit.h"

namespace pup {
namespace {

constexpr char kIdle[] = "Idle_normal3.1";
constexpr Vec2 kTableEdge{0, -2.5f};

class Home : public SceneController {
public:
    Ref<Skeleton> dog;

    void GiveTreat() {
        Sounds().SoundClickButton(button::kConfirm);
        StopRoutines();
        Start(Rejoice());
    }

private:
    Routine Rejoice() {
        Sounds().PlaySoundOther(true, effect::kDogPetted);
        dog->Play("emoji_delighted");
        co_await dog->Completion();
        dog->Loop(kIdle);
    }
};

void BuildMenu(Node& root) {
    const kit::SceneParts scene = kit::Scaffold(root);
    kit::Background(scene, root, "decor/room/living_room");
    kit::WorldSprite(root, {.at = kTableEdge, .sprite = "decor/table/gingham"});
    kit::WorldSprite(root, {.at = kTableEdge, .sprite = "decor/cloth/gingham"});

    Home& home = scene.canvas.Add<Home>();
    home.dog = kit::Rig(root, {.at = kTableEdge, .rig = "dog", .skins = {"biscuit/Full"}, .loop = kIdle});
    PopupProperty& hub = BuildPopupHub(scene.canvas);
    kit::SettingsButton(scene.canvas, Call(hub, &PopupProperty::SpawnSettingPopup));
    kit::Button(scene.canvas,
                {.name = "Treat",
                 .at = {0, 96},
                 .anchor = kit::kBottom,
                 .size = {440, 130},
                 .term = "menu_treat",
                 .icon = "heart"},
                Call(home, &Home::GiveTreat));
}

}  // namespace

void RegisterMenuScene() {
    Scenes::Get().Register(scene::kMenu, BuildMenu);
    Templates::Get().Register({"Prefabs/RecommendPopup", BuildComingSoon});
}

}  // namespace pup
