// The making of the stream's dish, from the button that leads to the dish board to the finished dish on display.
#pragma once

#include "engine/scene/geometry.h"
#include "stage/making.h"

namespace pup {

class CakeBowl;
class Node;
class PizzaOven;

class DishMaking : public Making {
public:
    Ref<Node> openFoodListPanelBTN;  // leads to the dish board
    Ref<Node> counter;               // the dishes' parent
    Vec2 makingPosition{0, 0};
    Ref<PizzaOven> oven;
    Ref<CakeBowl> bowl;

    // Offers the dish-list button.
    void ActiveBoard();
    // The dish-list button: the cover closes and opens on the board.
    void EnableFoodListPanel();
    // The Make button.
    void MakeFood();
    // Brings the options of the current step in.
    void OpenOptions();
    // Plays that entry of the dish's `nameAnimStep` once.
    void PlayanimFood(int entry);

    void ApplyOption(int option) override;
    void EnterStep() override;
    void Display() override { Start(DisplayFood()); }

private:
    void SpawnDish();
    void TakeEatingBehaviour();
    void OfferFirstStep();
    void NoteSpicySauce();
    void PrepareShavedIce();
    void EventFud();
    void CompleteFoodFunc(const std::string& animation);
    Routine DisplayFood();
};

}  // namespace pup
