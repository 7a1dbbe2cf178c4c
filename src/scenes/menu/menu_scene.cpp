/*
 * Assembles the menu scene from its parts and registers it under its scene name. BuildMenu makes
 * the scaffold, the controller and the popup hub, binds them into one frame, and passes that frame
 * to the builders in turn. The story and the tutorial hand are only stored as templates here, with
 * hidden containers to hold them.
 */
#include "scenes/menu/menu_scene.h"

#include "data/data_param.h"
#include "frame/scene_names.h"
#include "menu/waiting_room.h"
#include "scenes/frame/popup_hub.h"
#include "scenes/menu/christmas.h"
#include "scenes/menu/menu_buttons.h"
#include "scenes/menu/reward_popups.h"
#include "scenes/menu/shop_look.h"
#include "scenes/menu/story.h"
#include "scenes/menu/waiting_room_look.h"
#include "stage/tutorial_manager.h"

namespace pup {
namespace {

// Reads the waiting room through the global menu, so it can run only once BuildWaitingRoom has
// filled that in. Storing it as a template, not calling it during the build, makes this possible.
// The highlight is a child of the hidden hand and therefore appears along with it.
Node& BuildHand(Node& parent) {
    auto& hand = kit::Group(parent, {.name = "MenuHand"}).Add<TutorialManager>();
    hand.handHint = kit::Group(hand.node, {.name = "Hand", .hidden = true});
    hand.maskTutorial = kit::Group(*hand.handHint, {.name = "Highlight"});
    kit::Pulse(kit::Picture(*hand.maskTutorial, {.name = "Halo", .size = {456, 158}, .sprite = "menu/halo"}).node);
    // From above, since the buttons are at the foot of the screen.
    kit::Rig(*hand.maskTutorial, {.at = {150, 26}, .rig = "hand", .loop = "idle", .scale = 1.15f}).node.rotation = 125;
    hand.startLiveStreamTrans = Menu().waitingRoom->startLiveStreamTrans;
    hand.makingbtn = Menu().waitingRoom->makingbtn->node;
    return hand.node;
}

void BuildFirstRun(MenuController& menu, Node& canvas) {
    menu.tutoObj = {"Prefabs/MenuHand", BuildHand};
    menu.tutocontainer = kit::Layer(canvas, "Tutorial", kit::layer::kOverSceneUi);
    menu.tutocontainer->Hide();
    menu.storyContainer = kit::Layer(canvas, "StoryContainer", kit::layer::kPopups).Add<Blocker>().node;
    menu.storyContainer->Hide();
    // BuildStory's result is not used, so the lambda makes a layer for the pages and returns that
    // as the template's root.
    menu.storyObj = {"Prefabs/Story", [](Node& parent) -> Node& {
                         Node& pages = kit::Layer(parent, "StoryPages");
                         BuildStory(pages);
                         return pages;
                     }};
}

void BuildMenu(Node& root) {
    const kit::SceneParts scene = kit::Scaffold(root);
    auto& controller = scene.canvas.Add<MenuController>();
    PopupProperty& hub = BuildPopupHub(scene.canvas);
    controller.money = hub.coin;
    const menu::Frame frame{root, scene, controller, hub, kit::Layer(scene.canvas, "Buttons")};

    // The order matters: the buttons fill in the portrait that the Christmas look needs, and the
    // decorated room is then passed on to the waiting room and the shop.
    menu::Room room = menu::BuildRoom(frame);
    BuildRewardPopups(frame, menu::BuildButtons(frame));
    if (DataParam::Get().remote.xmas) menu::DeckForChristmas(frame, room);
    menu::BuildWaitingRoom(frame, room);
    menu::SetUpShop(frame, room);
    BuildFirstRun(controller, scene.canvas);
}

}  // namespace

void RegisterMenuScene() {
    Scenes::Get().Register(scene::kMenu, BuildMenu);
    RegisterInvitationPopup();
}

}  // namespace pup
