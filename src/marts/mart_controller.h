// What the controllers of the two marts have in common: the locks, the exit and the settings, restocking, the finger
// that carries a food, and the end of the meal.
#pragma once

#include <string>
#include <vector>

#include "data/enums.h"
#include "engine/scene/template.h"
#include "frame/scene_controller.h"

namespace pup {

class MartCart;
class MartEater;
class MartFood;
class RestockTimer;

class MartController : public SceneController {
public:
    static inline Ref<MartController> current;

    Ref<Node> canvasMain;       // the parent of the popups and the toast
    Ref<Node> endeliveryTrans;  // of the end panel
    Ref<Node> settingPos;
    Template settingOb;
    Template resetDogmartTime;
    Template spiritMissingCart;
    Ref<Text> playerMoneyTxt;
    Ref<Node> exitButton;
    Ref<Node> settingButton;
    Ref<Node> feedAdvice;
    Ref<MartCart> cart;
    std::vector<Ref<RestockTimer>> timers;
    Ref<MartEater> dog;
    Ref<MartEater> spirit;
    int maxFood = 0;
    int martSections = 0;

    GamePlayState gamePlayState = GamePlayState::start;
    bool isBuying = true;      // no paying until the entrance is over, nor while a pick flies
    bool backItem = false;     // the back button may act
    int countFood = 0;         // picked, those in flight too, and neither put back nor eaten; -1 after the end
    int countFoodCart = 0;     // landed in the cart
    Ref<MartFood> foodObject;  // the food last selected
    bool isEating = false;     // the finger is down on it

    MartController() { current = this; }

    // The cover is away, and the entrance and the tour are over.
    static bool IsUnlocked();
    static bool HasPayingBegun();
    // Unlocked, not yet paying, and the running press has not swept the aisle along.
    static bool CanPick();
    bool IsPickFlying() const { return countFood > countFoodCart; }
    // False, after opening the popup that says so, when the player has no spirit to buy for.
    bool RequireSpirit();

    void DisplayMoney();
    void ExitMart();
    void CallChangeScene();
    // Gives the popup, or null when it was refused.
    virtual Node* OpenSetting();

    // Both take a timed shelf by the number that this mart gives it.
    void ClickResetTimeBTN(int shelf);
    virtual void LoadDataFoodMart(int shelf);

    // The cart's two buttons.
    virtual void BackItemShop() = 0;
    virtual void PayCheckFoodMart() = 0;

    bool IsHolding(const MartFood& food) const;
    // Hides the piece, or puts the whole food back; it must be tapped again to be carried again.
    void LetGo();
    // Ends the visit, once, when nothing is left and nobody is still eating, unless the player is already leaving.
    void CheckEating();

    Node& UiRoot() override { return *canvasMain; }
    Node& EndPanelParent() override { return *endeliveryTrans; }
    Text* CoinCounter() override;
    void CoverClosed() override;
    void CoverOpened() override { ActiveOpenDoor(); }
    void GoHome() override { CallChangeScene(); }

protected:
    // The drag step.
    void Update() override;

    // Loads the sections 0 to `martSections` - 1 and sets the badges.
    void LoadSections();
    // Hides the two buttons and the advice, calls `ResetSkinFoodEating` and opens the end panel.
    virtual void ActiveTakePicture();

    virtual void ActiveOpenDoor() = 0;
    virtual void LoadDataFood(int section) = 0;
    virtual RestockTimer& TimerOf(int shelf) = 0;
    // Reports the completed visit and makes the foods whole for the photo.
    virtual void ResetSkinFoodEating() = 0;

private:
    void PickUp(MartFood& food);

    Vec2 oriPos{0, 0};  // where a whole food stood when it was picked up
};

// The running mart.
inline MartController& Mart() {
    return *MartController::current;
}

// "150" or "12.5".
std::string PriceText(float price);

}  // namespace pup
