/*
 * Wires five menu buttons to their popups and builds the developers' panel under its own node.
 * Missions, bonus, invite and profile go through one spawn call on the hub, while the wheel has a
 * call of its own. Most popups are given as a path with the function that builds them, but the
 * invitation is fetched from the shared template registry, so it has to be registered before the
 * menu is built.
 */
#include "scenes/menu/reward_popups.h"

#include "data/sounds.h"
#include "menu/hack_button.h"
#include "scenes/menu/popups/popup_looks.h"

namespace pup {
namespace {

constexpr char kInvitationPath[] = "Prefabs/RecommendPopup";

// Puts a small icon button at the top left and a hidden panel beside it under the same holder. One
// HackButton component answers every button here, so it is created first and then given the layer
// it controls.
void BuildDebugPanel(const menu::Frame& frame) {
    Node& holder = kit::Layer(frame.buttons, "Debug");
    HackButton& hack = holder.Add<HackButton>();
    hack.playermoney = frame.menu.money;
    frame.menu.btnHack = kit::IconButton(holder,
                                         {.name = "Hack",
                                          .at = {68, -580},
                                          .anchor = kit::kTopLeft,
                                          .size = 80,
                                          .icon = "hint",
                                          .disc = "pale_lilac"},
                                         Call(hack, &HackButton::HackFuc))
                             .node;

    Node& layer = kit::Group(holder, {.name = "DebugPanel", .order = kit::layer::kOverSceneUi, .hidden = true});
    hack.hackButton = layer;
    Node& panel = kit::Panel(layer, {.size = {460, 540}, .title = "hack_title", .tone = kit::Tone::Lilac});
    // Built before the column, so that the blocker is an earlier child of the panel than the
    // buttons.
    kit::Blocker(panel);
    Node& column = kit::Column(panel, {.at = {0, -16}}, 12);
    // Takes the options by value and overwrites size and tone, so a caller's own values for these
    // two are lost.
    const auto add = [&column](kit::ButtonOptions options, Action action) {
        options.size = {360, 86};
        options.tone = kit::Tone::Sky;
        kit::Button(column, options, std::move(action));
    };
    add({.name = "HackCoins", .text = "+" + std::to_string(HackButton::kCoins), .icon = "coin"},
        Call(hack, &HackButton::HackCoin));
    // This and the next button share a handler; the bound flag is all that tells them apart.
    add({.name = "HackLevel", .term = "hack_level", .icon = "star"}, Call(hack, &HackButton::FullLevel, false));
    add({.name = "HackEverything", .term = "hack_everything", .icon = "lock"},
        Call(hack, &HackButton::FullLevel, true));
    add({.name = "HackTutorials", .term = "hack_skip", .icon = "skip"}, Call(hack, &HackButton::Ye));
}

}  // namespace

void BuildRewardPopups(const menu::Frame& frame, const menu::PopupButtons& buttons) {
    // Not the guarded open, which would take the first run's hand away.
    const auto opens = [&frame](Button& opener, Template popup) {
        opener.clicked.Connect(Call(frame.hub, &PopupProperty::SpawnPopup, std::move(popup), button::kClose));
    };
    opens(buttons.missions, {"Prefabs/DailyMission", menu::BuildMissionsPopup});
    opens(buttons.bonus, {"Prefabs/Bonus", menu::BuildBonusPopup});
    // Looked up while the menu is being built and not when the button is pressed, so a later
    // registration comes too late for this button.
    opens(buttons.invite, Templates::Get().At(kInvitationPath));
    opens(buttons.profile, {"Prefabs/ChangeName", menu::BuildNamePopup});
    buttons.wheel.clicked.Connect(
        Call(frame.hub, &PopupProperty::SpawnDailySpin, Template{"Prefabs/LuckySpin", menu::BuildWheelPopup}));
    BuildDebugPanel(frame);
}

void RegisterInvitationPopup() {
    Templates::Get().Register({kInvitationPath, menu::BuildInvitationPopup});
}

}  // namespace pup
