/*
 * Assembles the gameplay scene and registers it together with its templates. BuildStage runs the
 * builders one after another, and they are linked through the GameController: nodes stored there
 * by one step are read by a later one. The kitchen and the Again button must therefore be in the
 * controller before BuildTea, and the room and the notification layer before BuildShow. Things in
 * the world go under World, and screen controls under the scene's canvas.
 */
#include "scenes/stage/stage_scene.h"

#include "data/equipped.h"
#include "frame/scene_names.h"
#include "scenes/frame/popup_hub.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/dishes.h"
#include "scenes/stage/kitchen.h"
#include "scenes/stage/layout.h"
#include "scenes/stage/option_list.h"
#include "scenes/stage/show.h"
#include "scenes/stage/step_controls.h"
#include "scenes/stage/tea.h"
#include "scenes/stage/tutorial_hand.h"
#include "stage/game_controller.h"
#include "stage/spawn_button.h"

namespace pup {
namespace {

// The dog's room, in the decor that the player has chosen.
Node& BuildRoom(const kit::SceneParts& scene, Node& world) {
    Node& room = kit::Group(world, {.name = "Room", .hidden = true});
    kit::Background(scene, room, Equipped(decor::kBackground)->elementSprite);
    return room;
}

// The cloth is added after the table and shares its order. An empty sprite name is skipped, so a
// decor without a cloth gets no blank sprite.
Node& BuildTable(Node& room) {
    Node& group = kit::Group(room, {.name = "Table", .at = stage::kDogAt});
    const content::ElementDecorType& table = *Equipped(decor::kTable);
    for (const std::string& sprite : {table.elementSprite, table.elementTableCloth}) {
        if (!sprite.empty()) kit::WorldSprite(group, {.sprite = sprite, .order = stage::order::kTable});
    }
    return group;
}

void BuildTopRow(GameController& controller, Node& canvas) {
    PopupProperty& hub = BuildPopupHub(canvas);
    controller.moneyTxt = hub.coin;
    // The viewers' hearts rise beside the dog, clear of the foods.
    hub.emojiPos->SetAnchor(kit::kRight);
    hub.emojiPos->position = {-76, -150};
    controller.setting = kit::SettingsButton(canvas, Call(hub, &PopupProperty::SpawnSettingPopup)).node;
}

void BuildStage(Node& root) {
    const kit::SceneParts scene = kit::Scaffold(root);
    auto& controller = root.AddChild("GameController").Add<GameController>();
    controller.canvas = scene.canvas;
    controller.newPosOb.assign(stage::kNewPosOb.begin(), stage::kNewPosOb.end());
    controller.newScale.assign(stage::kNewScale.begin(), stage::kNewScale.end());
    controller.tutorialGP = {"Prefabs/TutorialGP", stage::BuildTutorialHand};
    controller.tutoContainer = controller.node;

    Node& world = root.AddChild("World");
    Node& controls = kit::Layer(scene.canvas, "KitchenControls");
    const stage::Frame frame{controller, world, kit::Layer(scene.canvas, "StageUi")};
    // The first entry is the kitchen in the world, which BuildTea takes with front(); the second
    // is its controls on the screen. Keep that order.
    controller.kitchen = {stage::BuildKitchen(world), controls};
    controller.room = BuildRoom(scene, world);
    controller.notification = kit::Layer(frame.ui, "Notification");

    stage::BuildStepControls(frame, controls);
    stage::BuildOptionList(frame, controls);
    stage::BuildTea(frame, controls);
    stage::BuildDishes(frame);
    // BuildTable hangs the table inside the room, so controller.room has to be assigned first, and
    // the table shows and hides with the room.
    stage::BuildShow(frame, BuildTable(*controller.room));

    controller.options->mision = kit::Group(frame.ui, {.name = "OrderReminder", .at = {0, -150}, .anchor = kit::kTop});
    BuildTopRow(controller, scene.canvas);
}

}  // namespace

void RegisterStage() {
    Scenes::Get().Register(scene::kGameplay, BuildStage);
    stage::RegisterCups();
    stage::RegisterDishTemplates();
    stage::RegisterShowTemplates();
}

}  // namespace pup
