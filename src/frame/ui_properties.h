// Base of the panels that the root keeps for the whole run and lends to the active scene.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace pup {

class Animator;
class Button;
class EventForEndAnim;

class UIProperties : public Component {
public:
    std::vector<Ref<Button>> lstBtn;
    Ref<EventForEndAnim> eventForEndAnim;
    Ref<Animator> animOfPopUp;  // may be empty
    std::string nameForAnimPopUpOpen = "PopUpOpen";
    std::string nameForAnimPopUpClose = "PopUpClose";
    bool canNotAction = false;  // the buttons are disabled

    virtual void ActiveAllBtn(bool active);
    // The buttons stay disabled until the open state raises `EventEnableBtn`.
    virtual void OpenMe();
    virtual void CloseMe() { node.Hide(); }
    // Finds the buttons, the relay and the animator in the finished panel.
    virtual void Load();

    // Covers the parent exactly.
    void SetRect();
    // Plays the close state, which ends in `EventClosePopUp`.
    void BeforeClose();
    void BtnClose();
};

// Relays the events of a panel's open and close states to the panel.
class EventForEndAnim : public Component {
public:
    Ref<UIProperties> myUIProperties;

    void EventEnableBtn();
    void EventClosePopUp();
};

}  // namespace pup
