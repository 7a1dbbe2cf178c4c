// The controller of the live-stream stage. It keeps the phase, drives the making from step to step, and reads the
// pointer that carries the foods to the dog. What happens within a phase is the work of the classes beside it.
#pragma once

#include <vector>

#include "data/content.h"
#include "data/save_data.h"
#include "engine/scene/signal.h"
#include "engine/scene/template.h"
#include "frame/scene_controller.h"
#include "stage/places.h"

namespace pup {

class DishMaking;
class EatingMaskPiece;
class EatingPizza;
class FoodTypeManager;
class Image;
class Making;
class Skeleton;
class SpawnButton;
class TeaCup;
class TeaMaking;
class Text;
class TutorialGPManager;

// What the pointer holds.
enum class Carried { Nothing = -1, Cup, Hamburger, CakeSlice, BonusPiece, PizzaSlice, IceCream, Spoon };

// What goes on for as long as a food stays at the dog's mouth.
enum class LiveAction { Idle = -1, Drinking, Biting };

class GameController : public SceneController {
public:
    static constexpr int kNone = -1;

    static inline Ref<GameController> instance;

    GameController() { instance = this; }

    GamePlayState gpSate = GamePlayState::makeTea;  // the phase

    // The stage.
    Ref<Node> canvas;
    std::vector<Ref<Node>> kitchen;  // the scenery and the controls of the making
    Ref<Node> room;                  // the dog's background and table
    Ref<Text> moneyTxt;
    Ref<Node> setting;       // the settings button
    Ref<Node> notification;  // holds the button that recalls the viewer's order
    Ref<Node> endOverlay1;   // behind a finished tea or dish
    Ref<Node> foodBoard;
    Ref<Node> playerMout;  // the dog's mouth
    Ref<TeaMaking> tea;
    Ref<TeaCup> cup;
    Ref<Node> bobaTea;       // the cup's node
    Ref<Node> food;          // the dish, once one is being made
    Ref<Skeleton> foodSkin;  // its skeleton
    Ref<DishMaking> dish;
    Ref<EatingPizza> pizzaScript;        // empty unless the dish is a pizza or a cake
    Ref<EatingMaskPiece> maskPieceFood;  // empty unless it is shaved ice
    std::vector<Vec2> newPosOb;
    std::vector<float> newScale;

    void DisplayCoin();
    // Swaps the kitchen for the dog's room, and takes `endOverlay1` and the option list away.
    void LeaveKitchen();
    // Moves it at once, and scales it over that time.
    void ChangeTransform(Node& thing, float scale, float seconds, Vec2 position);
    void Put(Node& thing, Place place, float seconds = 0);

    // The making.
    Ref<Making> making;  // the tea, and then the dish
    Ref<SpawnButton> options;
    Ref<Node> fillObject;  // the step bar
    Ref<Image> makingSlider;
    Ref<Image> foodType;  // at the bar's end: what is being made
    Ref<Node> nextBtn;
    Ref<Node> againBtn;
    int indexTypeOfFood = kNone;  // the chosen dish: its category, and its place in that
    int indexFood = kNone;
    int currentStep = 0;
    int number = 0;              // the option applied at this step, or kNone
    bool inTweenScroll = false;  // the option list slides or the buy overlay is open, so options take no taps
    bool isButton = true;        // options are tapped rather than dragged
    bool questClaim = false;     // an order is being paid

    // Within Next: before the step advances, and after it has.
    Signal<> stepLeaving;
    Signal<> stepEntered;

    bool IsMakingTea() const { return gpSate == GamePlayState::makeTea; }
    // The chosen dish.
    const content::Food& Dish() const;
    SaveData::Food& SavedDish() const;
    // These are the tea's until a dish is chosen.
    const std::vector<content::Step>& Steps() const;
    int MaxStep() const { return static_cast<int>(Steps().size()); }
    const content::MaterialTea& Option(int step, int option) const { return Steps().at(step).mats.at(option); }
    int& IngredientState(int step, int option) const;

    // Sets `number` and moves the chosen mark.
    void Choose(int option);
    // The Next button.
    void ChangeTypeButton();
    // The last step is over: the result is displayed in a moment, or once the order being paid has been.
    void FinishMaking();
    void DisplayAfterClaim();

    // The stream.
    Carried typeDragForEat = Carried::Nothing;
    LiveAction isActionForLiveStream = LiveAction::Idle;
    float timeActionForLiveStream = 0;  // until the hamburger's next bite
    bool doneDrinking = false;
    // Rows of the dog's animations that the chosen options call for; 0 for none.
    int indexAnimSour = 0;
    int indexAnimSpicy1 = 0;
    int indexAnimSpicy2 = 0;

    // Acts on whatever collider is under the pointer.
    void RaycastToObject();
    void DoneDrinking();
    // The hamburger is gone.
    void DoneEat();

    // The tutorial. Each of the three calls does nothing unless it runs.
    Template tutorialGP;
    Ref<Node> tutoContainer;
    Ref<TutorialGPManager> tutoGP;

    static bool IsTutorialRunning();
    void ShowNextHint();
    void TakeHintDown();
    void EndTutorial();

    Node& UiRoot() override { return *canvas; }
    Text* CoinCounter() override { return moneyTxt.Get(); }
    void CoverOpening() override { EnableFoodPanel(); }
    void GoHome() override;
    bool AdmitPopup() override;
    Node* AdmitOrderReminder() override;

private:
    void Created() override;
    void Update() override;

    void AdvanceStep();
    Routine SlideInOptions();
    void EnableFoodPanel();
    // Puts the displayed tea aside.
    void LoadingAgain();
    void SettingGamePlay();

    void UpdateStream();
    void AdvanceStreamHint();
    void TakeCup();
    void PickUp(Carried what, Node& whole);
    void PickUpPiece(Carried what, FoodTypeManager& from);
    void PutBack(Node& whole, Place place);
    void LetGo();
    Node* CarriedNode() const;
    void FeedDog();

    bool displayAwaitsClaim = false;
};

inline GameController& Controller() {
    return *GameController::instance;
}

}  // namespace pup
