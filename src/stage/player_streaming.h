// The dog on stream. It sits on the node of its mouth: it drinks and bites what touches that, reacts to it, and counts
// the finished items until the stream is over.
#pragma once

#include "stage/food_type_manager.h"

namespace pup {

class DogActor;
class EatingWithmask;

class PlayerStreaming : public Component {
public:
    static inline Ref<PlayerStreaming> pstream;

    PlayerStreaming() { pstream = this; }

    Ref<DogActor> dog;
    Ref<Collider> thisCol;     // the mouth
    Ref<Collider> waitingCol;  // around it, where food makes the dog open up
    Ref<Node> fanDonatePanel;

    // Busy with a drink, a bite or the reaction to one.
    bool IsEating() const { return isEating; }

    // One frame of drinking.
    void MaskDrinking();
    // The hamburger's next bite.
    void EatAgain();

    void ExpectBonusDish() { numberOfFoods = kItemsWithBonusDish; }
    // Shows the panel, the first time only.
    void ActiveFanDonatePanel();
    // Counts a finished item, and ends the stream with the last.
    void CheckDoneAll();

    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;

private:
    // The tea, the dish and the closing of the fan's donation.
    static constexpr int kItems = 3;
    static constexpr int kItemsWithBonusDish = 4;

    void Started() override;

    void StartDrinking();
    void StartBiting(EatingWithmask& hamburger);
    void TakePiece(FoodTypeManager& food);
    void ReactToTea();
    void React(int row);
    void CompleteFunc(const std::string& animation);

    Ref<EatingWithmask> bitten;
    FoodRows lastBite{};
    int numberOfFoods = kItems;
    int countFood = 0;
    bool isEating = false;
    bool doneRandomStepEating = false;  // a reaction is playing
    bool activePanelDonate = false;
    bool doneAll = false;
};

}  // namespace pup
