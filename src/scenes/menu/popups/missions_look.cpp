/*
 * Builds the missions popup and the template for one of its rows. The popup itself gets no rows
 * here: DailyMission receives the row template and the column to put them in. Each row carries a
 * SetupMission that holds its picture, task, progress, price and claim parts.
 */
#include "menu/popups/daily_mission.h"
#include "menu/popups/setup_mission.h"
#include "scenes/menu/popups/popup_looks.h"

namespace pup::menu {
namespace {

Node& BuildMissionRow(Node& parent) {
    SetupMission& row =
        kit::Picture(parent, {.name = "Mission", .size = {556, 164}, .sprite = "ui/card"}).node.Add<SetupMission>();
    Node& tile = kit::Picture(row.node, {.at = {-204, 3}, .size = {112, 120}, .sprite = "ui/well"}).node;
    row.missionSpr = kit::Picture(tile, {.name = "Emblem", .size = {104, 104}});

    Text& task = kit::Label(row.node, {.name = "Task",
                                       .at = {-134, 32},
                                       .size = {236, 68},
                                       .style = kit::kBody.Sized(26),
                                       .align = Text::Align::Left});
    // The row keeps the localizer, not the text, so the task is set through translation.
    row.missionTask = kit::Translatable(task).localize;
    const kit::ProgressBarParts bar = kit::ProgressBar(row.node, {.at = {-18, -32}, .size = {236, 42}});
    row.processing = bar.fill;
    row.stepMission = kit::Label(bar.node, {.name = "Steps", .at = {0, 1}, .style = kit::kOverArt.Sized(24)});

    row.moneyGain = kit::PriceTag(row.node, {.at = {186, 42}, .size = {128, 44}}).label;
    const ClaimParts claim = BuildClaimButton(row.node, "ClaimMission", {186, -26});
    // The handler gets the address of the button's own node, which lives beneath the row.
    claim.button.clicked.Connect(Call(row, &SetupMission::GainReward, &claim.button.node));
    row.unClaimButton = claim.cover;
    row.claimedMark = claim.done;
    return row.node;
}

}  // namespace

Node& BuildMissionsPopup(Node& parent) {
    DailyMission& missions = kit::Layer(parent, "MissionsPopup").Add<DailyMission>();
    Node& panel = FrameGrowingPopup(missions, {.size = {640, 900}, .title = "missions_title", .tone = kit::Tone::Mint},
                                    "CloseMissions", Call(missions, &DailyMission::CloseMission));
    // Counted from the centre of a panel of 640 by 900, this lies 30 inside the left edge and 20
    // below the top.
    missions.oriPos = {-290, 430};
    missions.misionElement = {"Prefabs/MissionRow", BuildMissionRow};
    // Rows are 164 high with gaps of 6, so three of them take 504.
    missions.rowParent = kit::Column(panel, {.name = "Rows", .at = {0, 22}}, 6);
    kit::Label(panel, {.at = {0, -356}, .size = {500, 0}, .term = "missions_note", .style = kit::kNote.Sized(26)});
    return missions.node;
}

}  // namespace pup::menu
