// The one data object of a launch. It loads the save when it is created, holds it and the content for everyone else,
// runs the start-up sequence, and writes the save whenever the game loses the focus.
//
// What the player has won but the live save does not hold yet (coins in the air, a prize waiting on its button, coins
// owed to a claim still to come) is kept by whoever shows it, until it lands. Each of them listens to `settling` and
// adds what it keeps to the copy that is written, as leaving the scene would add it to the save itself. So every
// write holds what quitting at that moment would, and a game killed after losing the focus loses nothing.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/content.h"
#include "data/save_data.h"
#include "data/save_store.h"
#include "data/viewer_orders.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "platform/services/app_review.h"
#include "platform/services/sign_in.h"

namespace pup {

class DataController : public Component, public content::Tables {
public:
    // A category as the decor shop shows it: a copy, whose elements may be in another order.
    using ShopDecoreAfterSX = content::ShopDecorData;

    static inline Ref<DataController> ins;

    explicit DataController(content::Tables tables);

    SaveData saveData;
    std::vector<ShopDecoreAfterSX> shopDecoreSauKhiSX;  // the decor shop's display list
    Ref<Node> GDPR;                                     // the consent step, inactive until CallGDPR
    Ref<Node> popUpMenu;                                // the popup now open
    AppReview::Prepared playReviewInfo;

    Signal<const std::string&> milestoneReached;  // with its event's name
    Signal<bool> orderDrawn;                      // with whether it is an advance order
    Signal<bool> signInChanged;                   // with whether the player is now signed in
    Signal<SaveData&> settling;                   // with the copy about to be written: add what is won and pending

    // Rebuilds what viewers may order from the levels reached.
    void LoadMissionGamePLay();
    // Draws the next viewer order into DataParam.
    void CheckingQuest();
    // The remote configuration's fetch has ended: begins the consent step and reorders the decor shop.
    void CallGDPR();

    // Signs out when signed in, and begins a sign-in otherwise.
    void OnSignIn();
    void OnSignOut();

    // The next of the values, in a cycle whose cursor all callers share.
    int GetRandom(std::span<const int> values);
    // Holds a dragged thing one unit above the pointer, where the finger does not hide it.
    static void MoveObject(Node& object);

    // The save as quitting now would leave it: the live one and all that is won and pending.
    SaveData SettledSave() const;
    void OnApplicationFocus(bool focused);
    void OnApplicationPause(bool paused);

private:
    void Created() override;
    void Started() override;

    void InitReview();
    void ResetDay();
    void ResetMissions();
    void OnStart();
    void CountSession();
    void ApplyTestBuild();
    void CheckPlayTime();
    void SXListDecoreShop();
    void OnAuthenticationFinished(SignIn::Result result);

    SaveStore store;
    ViewerOrders orders;
    SignIn::Configuration configuration;
    DateTime startTimePLay;
    size_t per = 0;  // the cursor of GetRandom
};

inline SaveData& Save() {
    return DataController::ins->saveData;
}

// Credits coins, to the live save or to another. The total stops at the largest that the save can hold.
void AddCoins(SaveData& save, int amount);
inline void AddCoins(int amount) {
    AddCoins(Save(), amount);
}
// How full the bar to the next level is, from 0 to 1. The last level's is full.
float LevelProgress();

// The main content table.
inline const content::ScriptObject& Content() {
    return DataController::ins->inputData;
}

}  // namespace pup
