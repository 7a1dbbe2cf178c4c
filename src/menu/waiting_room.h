// The road from the idle menu into a stream: viewers gather and chat, an order slides in, and the making button leads
// to the stage.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pup {

class Button;
class CommentPanel;

class WaitingRoom : public Component {
public:
    // The two looks of the start-live button, at one place.
    Ref<Node> startLiveStreamTrans;
    Ref<Node> startLiveStreamxMas;
    Ref<Button> makingbtn;

    // The room's objects and the menu's buttons that make way.
    std::vector<Ref<Node>> deActiveObjects;
    std::vector<Ref<Node>> deActiveButton;
    Ref<Node> watingObject;
    Ref<CommentPanel> commentPanel;
    Template missionRequest;  // the order card
    Ref<Node> missionPos;     // its parent, off the screen

    void PulseButtons();
    void StartLiveButton();
    void ActiveGPMission();
    void StartGamePlay();
    // Back to the idle menu.
    void Leave();

private:
    Routine ActiveMission();
    void ShowIdleMenu(bool show);

    Ref<Node> mission;  // the card now shown
};

}  // namespace pup
