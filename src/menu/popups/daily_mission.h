// The daily missions' popup, with a row for each mission. It also keeps the badge of the menu's missions button.
#pragma once

#include "engine/scene/template.h"
#include "menu/popups/growing_popup.h"

namespace pup {

class DailyMission : public GrowingPopup {
public:
    Vec2 oriPos{0, 0};       // where the panel grows from
    Template misionElement;  // its top node has a SetupMission
    Ref<Node> rowParent;

    // Counts the missions that are finished and not claimed, and shows the badge when there are any.
    static void CheckMission();
    void CloseMission();

private:
    void Enabled() override;

    std::vector<Ref<Node>> imgs;  // the rows
};

}  // namespace pup
