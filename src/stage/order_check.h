// Watches the making for what the viewer ordered: it reminds the player at the ordered steps, and pays a filled order.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace pup {

class GameplayQuest;

class OrderCheck : public Component {
public:
    static inline Ref<OrderCheck> instance;

    OrderCheck() { instance = this; }

    Template gpQuest;       // the card
    Ref<Node> questTrans;   // where a paying card starts, above the screen
    Ref<Node> notiGPQuest;  // the button that recalls the order

    void ShowReminder();
    // Reminds of the dish's half of the order, when this is its step.
    void ActiveMissionSecondFood();

private:
    void Created() override;

    void CheckGameplayQuest();
    void CheckDishHalf();
    void RemindAtOrderedStep();
    void ClaimMission();
    Routine Pay();
    GameplayQuest& SpawnGpQuest();
};

}  // namespace pup
