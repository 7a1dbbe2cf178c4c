/*
 * Builds the delivery scene's node tree and wires it to the components that run it. BuildDelivery
 * scaffolds the root and adds DeliveryUI to the canvas first, since the dog, the feeding, the box,
 * the dish holders and the interface parts are all stored in its fields. The room, dog, box and
 * dishes hang on the root; the level frame, settings button and popup hub hang on the canvas.
 * RegisterDelivery hands the scene's builder to Scenes and the ordering panel's to Templates.
 */
#include "scenes/delivery/delivery_scene.h"

#include "data/data_controller.h"
#include "data/equipped.h"
#include "delivery/bg_controller.h"
#include "delivery/box_delivery.h"
#include "delivery/delivery_ui.h"
#include "delivery/dog_delivery_controller.h"
#include "delivery/drag_feeding.h"
#include "delivery/item_delivery_controller.h"
#include "delivery/names.h"
#include "engine/physics/shapes.h"
#include "engine/render/sprites.h"
#include "frame/dog_actor.h"
#include "frame/scene_names.h"
#include "frame/text_need_translate.h"
#include "scenes/delivery/ordering_panel.h"
#include "scenes/frame/popup_hub.h"
#include "scenes/frame/settings_popup.h"
#include "scenes/kit/kit.h"

namespace pup {
namespace {

constexpr Vec2 kTableEdge{0, -2.2f};
constexpr float kDogScale = 1.18f;
// The mouth keeps to the dog's scale: -2.2 + 1.68 * 1.18 puts it at about y = -0.22.
constexpr Vec2 kMouth{0, kTableEdge.y + 1.68f * kDogScale};
constexpr float kMouthAreaRadius = 1.3f;
constexpr int kMouthLayer = 1;
// The middles of the dishes, whose feet are this much lower.
constexpr Vec2 kPlaces[] = {{-2.14f, -2.95f}, {0, -3.4f}, {2.14f, -2.95f}};
constexpr Vec2 kToFoot{0, -0.84f};

namespace order {
constexpr int kTable = -4;
constexpr int kCloth = -3;
constexpr int kOnCloth = -2;
constexpr int kDog = 0;
constexpr int kBox = 1;
constexpr int kOverDishes = 5;
}  // namespace order

// Background, table and ornament get no sprite here; BGController receives them, along with the
// list of ornament sprites.
void BuildRoom(Node& root) {
    auto& room = root.AddChild("Room").Add<BGController>();
    room.spBg = kit::WorldSprite(room.node, {.name = "Background", .order = kit::layer::kBackground});
    room.spTable = kit::WorldSprite(room.node, {.name = "Table", .at = kTableEdge, .order = order::kTable});
    const std::string& cloth = Equipped(decor::kTable)->elementTableCloth;
    // A table decor without a cloth has an empty name, and then no cloth node is made.
    if (!cloth.empty()) {
        kit::WorldSprite(room.node, {.name = "Cloth", .at = kTableEdge, .sprite = cloth, .order = order::kCloth});
    }
    room.spTableDecore = kit::WorldSprite(
        room.node, {.name = "Ornament", .at = kTableEdge + Vec2{-2.7f, -0.3f}, .order = order::kOnCloth});
    // One entry for each decor type, in the same order; the type with indexDecor 0 gets null, so
    // that the other positions still match.
    for (const auto& table : Content().shopDecorData[decor::kTable].decorTypes) {
        room.tableDecoreSp.push_back(table.indexDecor == 0 ? nullptr
                                                           : FindSprite(delivery::OrnamentOf(table.elementSprite)));
    }
}

// The mouth is a child of the root, not of the dog, so its position is worked out in kMouth and
// does not follow the dog's node.
void BuildDog(DeliveryUI& scene, Node& root) {
    Skeleton& skeleton =
        kit::Rig(root, {.name = "Dog", .at = kTableEdge, .rig = "dog", .order = order::kDog, .scale = kDogScale});
    DogActor& actor = skeleton.node.Add<DogActor>(skeleton);
    scene.dogDelivery = skeleton.node.Add<DogDeliveryController>();
    scene.dogDelivery->actor = actor;

    auto& mouth = root.AddChild("Mouth", kMouth).Add<CircleCollider>();
    // DragFeeding below gets a mask of this same layer, so the two must change together.
    mouth.node.layer = kMouthLayer;
    mouth.radius = kMouthAreaRadius;
    mouth.isTrigger = true;
    mouth.pressable = false;

    scene.feeding = root.AddChild("Feeding").Add<DragFeeding>();
    scene.feeding->dog = scene.dogDelivery;
    scene.feeding->lm = LayerBit(kMouthLayer);
}

// Stands below the middle place: -3.4 - 0.84 * 1.42 is about y = -4.59. The box starts hidden.
BoxDelivery& BuildBox(Node& root) {
    Skeleton& skeleton = kit::Rig(root, {.name = "Box",
                                         .at = kPlaces[1] + kToFoot * 1.42f,
                                         .rig = "delivery_box",
                                         .loop = "idle",
                                         .order = order::kBox});
    skeleton.node.Hide();
    auto& area = skeleton.node.Add<BoxCollider>();
    area.size = {3.2f, 2.6f};
    area.offset = {0, 1.2f};
    area.isTrigger = true;
    auto& box = skeleton.node.Add<BoxDelivery>();
    box.sa = skeleton;
    box.nameOpenBox = "open";
    box.box = area;
    box.pointBegin = box.node.AddChild("Opening", {0, 1.9f});
    return box;
}

// The dish is a child of the root and gets no position here, while its done mark is a child of the
// place. The controller holds both.
ItemDeliveryController& BuildDishHolder(Node& root, Node& place) {
    Skeleton& skeleton = kit::Rig(root, {.name = "Dish", .rig = delivery::kDishRig, .hidden = true});
    auto& item = skeleton.node.Add<ItemDeliveryController>();
    item.sa = skeleton;
    item.box = item.node.AddChild("TouchBox").Add<BoxCollider>();
    item.box->node.tag = delivery::kDishTag;
    item.box->isTrigger = true;
    item.pointObj = kit::Group(item.node, {.name = "Point", .hidden = true});
    item.spDrag = kit::WorldSprite(*item.pointObj, {.name = "Portion", .order = order::kOverDishes});
    // On the place, since a dish that is eaten whole leaves nothing behind.
    item.doneObj =
        kit::WorldSprite(
            place,
            {.name = "Done", .at = kToFoot, .sprite = "delivery/done", .order = order::kOverDishes, .hidden = true})
            .node;
    kit::PopIn(*item.doneObj, 0.5f);
    return item;
}

void BuildLevelFrame(DeliveryUI& scene, Node& canvas) {
    scene.khungLevel = kit::Picture(canvas, kit::ProfileCardOptions("LevelFrame")).node;
    const kit::ProfileCardParts card = kit::FillProfileCard(*scene.khungLevel);
    card.portrait.sprite = FindSprite(Equipped(decor::kDogSkin)->elementSprite);
    card.portrait.SetNativeSize();
    scene.nameDogText = card.name;
    scene.levelText = card.level;
    scene.levelImg = card.progress;
}

void BuildDelivery(Node& root) {
    const kit::SceneParts parts = kit::Scaffold(root);
    auto& scene = parts.canvas.Add<DeliveryUI>();
    BuildRoom(root);
    BuildDog(scene, root);
    scene.boxDelivery = BuildBox(root);
    // The same pass fills both lists, so a place and its dish holder share an index, from 0 on the
    // left to 2 on the right.
    for (Vec2 at : kPlaces) {
        Node& place = root.AddChild("Place", at);
        kit::WorldSprite(place, {.name = "Doily", .at = kToFoot, .sprite = "delivery/doily", .order = order::kOnCloth});
        scene.pointOriginal.push_back(place);
        scene.itemDeliveryController.push_back(BuildDishHolder(root, place));
    }

    BuildLevelFrame(scene, parts.canvas);
    scene.btnSetting = kit::SettingsButton(parts.canvas, Call(scene, &DeliveryUI::BtnSetting)).node;
    // Passes the builder itself instead of calling it, so BuildDelivery makes no settings popup.
    scene.settingPopup = {"Prefabs/Pop-up/Setting", BuildSettingsPopup};
    const PopupProperty& hub = BuildPopupHub(parts.canvas);
    scene.topObj = hub.topCanvasObjects;
    scene.coinText = hub.coin;
}

}  // namespace

void RegisterDelivery() {
    Scenes::Get().Register(scene::kDelivery, BuildDelivery);
    Templates::Get().Register({kOrderingPanel, BuildOrderingPanel});
}

}  // namespace pup
