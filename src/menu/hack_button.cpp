/*
 * Writes progress straight into the save for testing. The coin and level buttons both go through
 * Ye, so that no tutorial or introduction stands in the way afterwards.
 */
#include "menu/hack_button.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/text/text.h"
#include "stage/tea_step.h"

namespace pup {
namespace {

void Own(SaveData::Step& step) {
    for (auto& mat : step.mats) mat.ingredientState = SaveData::Mat::kOwned;
}

void UnlockEverything(SaveData& save) {
    for (auto& type : save.foodType) {
        for (auto& food : type.foods) {
            food.foodState = SaveData::Food::kUnlocked;
            for (auto& step : food.foodInfos) Own(step);
        }
    }
    for (size_t step = 0; step < save.steps.size(); ++step) {
        // The shaking step keeps whatever state its ingredients have in the save.
        if (step != tea_step::kShaking) Own(save.steps[step]);
    }
    for (auto& category : save.shopDataDecor) {
        for (auto& element : category.eLementDataDecorSaves) {
            element.elementState = SaveData::ELementDataDecorSave::kOwned;
        }
    }
}

}  // namespace

void HackButton::HackFuc() {
    isOpenHack = !isOpenHack;
    hackButton->SetActive(isOpenHack);
}

void HackButton::HackCoin() {
    AddCoins(kCoins);
    // Read back after AddCoins, so the text shows the saved total.
    playermoney->text = std::to_string(Save().level.playerMoney);
    Ye();
}

void HackButton::FullLevel(bool OpenAll) {
    Ye();
    // dayCount starts at 0: with 10 entries in levelExpRequire it becomes 9, which the menu shows
    // as level 10.
    Save().level.dayCount = static_cast<int>(DataController::ins->levelExpRequire.size()) - 1;
    if (OpenAll) UnlockEverything(Save());
}

void HackButton::Ye() {
    DataParam& param = DataParam::Get();
    param.activeShowHint = param.activeShowHintMenu = DataParam::kHintsOff;
    param.isTutoring = false;
    auto& markers = Save().buttonMenu;
    // Moves both doors past kIntroductionToCome, the state in which the menu would still open
    // their popups.
    markers.openDogmart = markers.openDelivery = SaveData::ButtonMenuCheckIndex::kNewBadge;
}

}  // namespace pup
