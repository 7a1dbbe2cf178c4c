/*
 * Leads the delivery from the closed box to the photo through its stage. The box calls
 * CallSpawnItemMenu, each landing dish calls CheckCountSpawnItem, and the last landing sets Play,
 * without which DragFeeding ignores the pointer. The dog calls CheckDone after its reactions, and
 * once all dishes are done the stage becomes End and the photo follows after a pause.
 */
#include "delivery/delivery_ui.h"

#include <algorithm>

#include "data/data_controller.h"
#include "delivery/box_delivery.h"
#include "delivery/dog_delivery_controller.h"
#include "delivery/drag_feeding.h"
#include "delivery/item_delivery_controller.h"
#include "engine/scene/pool.h"
#include "engine/text/localisation.h"
#include "engine/text/markup.h"
#include "engine/ui/image.h"
#include "frame/delivery_controller.h"
#include "frame/end_delivery_panel.h"
#include "frame/loading_panel.h"
#include "frame/music_controller.h"
#include "frame/text_need_translate.h"
#include "services/my_analytics.h"

namespace pup {

void DeliveryUI::BtnSetting() {
    if (stage == Stage::End || IsCoverShown() || CanNotAction()) return;
    // DragFeeding stops reading the pointer while the settings are open and would miss the
    // release, so the held dish is let go now.
    feeding->UpFunc();
    setting = Spawn(settingPopup, node);
}

void DeliveryUI::CallSpawnItemMenu() {
    const auto& cart = DeliveryController::instance->menuDeliverySave;
    for (int index = 0; index < std::ssize(itemDeliveryController); ++index) {
        // The cart needs an entry for each holder, since at() throws on a shorter one.
        itemDeliveryController[index]->SetBegin(index, cart.at(index), pointOriginal[index]->WorldPosition(),
                                                boxDelivery->pointBegin->WorldPosition());
    }
}

void DeliveryUI::CheckCountSpawnItem() {
    // With three holders, the first two landings return here and the third starts the meal.
    if (++countSpawnItem < std::ssize(itemDeliveryController)) return;
    stage = Stage::Play;
    for (const auto& item : itemDeliveryController) item->AfterDoneOpenBox();
}

void DeliveryUI::CheckDone() {
    if (!std::ranges::all_of(itemDeliveryController, [](const auto& item) { return item->done; })) return;
    MyAnalytics::STEPDELIVERY_DELIVERY("2");
    stage = Stage::End;
    Start(DelayTakePicture());
    // The settings can be opened while the dog still reacts to the last dish, and would otherwise
    // stand in the photo.
    if (CanNotAction()) ReturnToPool(*setting);
}

void DeliveryUI::CoverOpened() {
    Sounds().PlaySoundOther(true, effect::kDoorbell);
}

Text* DeliveryUI::CoinCounter() {
    return coinText.Get();
}

void DeliveryUI::EndPhotoTaken(Node& panel) {
    DisableAllObj();
    panel.MakeFirstChild();
}

void DeliveryUI::Started() {
    DisplayCoinText();
    boxDelivery->OpenMe();
    // Escaped, so that markup characters in the name show as plain text.
    nameDogText->text = EscapeMarkup(Save().name.playerName);
    DisplayLevel();
    Sounds().PlayMusic(true, music::kDelivery);
}

void DeliveryUI::DisplayCoinText() {
    coinText->text = std::to_string(Save().level.playerMoney);
}

void DeliveryUI::DisplayLevel() {
    levelText->text->text = Translate("level") + " " + std::to_string(Save().level.dayCount + 1);
    levelImg->fillAmount = LevelProgress();
}

Routine DeliveryUI::DelayTakePicture() {
    // Longer than the cover takes to close, so a player who went home at the last moment is gone by then.
    constexpr float kPauseBeforePhoto = 1;
    co_await Seconds(kPauseBeforePhoto);
    TakePicture();
}

// Clears the controls away and restores the dishes before the panel opens, including those hidden
// when eaten.
void DeliveryUI::TakePicture() {
    topObj->Hide();
    btnSetting->Hide();
    khungLevel->Hide();
    for (const auto& item : itemDeliveryController) item->EndDisplay();
    DeliveryController::instance->endDeliveryPanel->OpenMe();
}

void DeliveryUI::DisableAllObj() {
    topObj->Show();
    dogDelivery->node.Hide();
    for (const auto& item : itemDeliveryController) item->node.Hide();
}

// The stage tells a finished delivery from an abandoned one: leaving during Begin or Play counts
// as an exit.
void DeliveryUI::PushEventBackToMenuFromDelivery() const {
    if (stage != Stage::End) {
        MyAnalytics::CLICKEXIT_DELIVERY();
        return;
    }
    MyAnalytics::STEPDELIVERY_DELIVERY("3");
    MyAnalytics::COMPLETEDELIVERY_DELIVERY();
}

}  // namespace pup
