/*
 * Lends shared panels and a toast to the active scene and takes them back between scenes.
 * `Started` makes the panels from templates and lists them, with the toast, in `lstPanelLoaded`.
 * `ChangeScene` hides everything on that list and hangs it back on this node, so that it doesn't
 * go with the old scene, and then records the equipped decor.
 */
#include "frame/delivery_controller.h"

#include "data/data_controller.h"
#include "data/equipped.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "frame/end_delivery_panel.h"
#include "frame/loading_panel.h"
#include "frame/object_pool_manager.h"
#include "frame/ordering_panel.h"
#include "frame/pop_up_mess.h"
#include "frame/scene_controller.h"

namespace pup {

void DeliveryController::ShowPopUpMess(const std::string& term) {
    // Without an active scene controller there is no UI to hang the toast on.
    if (!SceneController::active) return;
    popUpMess->node.SetParent(SceneController::active->UiRoot());
    popUpMess->OpenMe(term);
}

void DeliveryController::ChangeScene() {
    ObjectPoolManagerHaveScript::Instance->ClearAllPool();
    for (const auto& panel : lstPanelLoaded) {
        panel->Hide();
        panel->SetParent(node);
    }
    TakeDecorSnapshot();
}

void DeliveryController::Created() {
    BecomeTheOne(instance, *this);
}

void DeliveryController::Started() {
    CreatePanels();
    CreateDataDeliver();
    loadingPanel->CreateMe();
    // Listed because `ShowPopUpMess` moves it into a scene's UI, from which `ChangeScene` must
    // fetch it.
    lstPanelLoaded.push_back(popUpMess->node);
}

void DeliveryController::CartChanged() {
    if (storeDeliveryPanel) storeDeliveryPanel->DisplayBouderTotal();
}

void DeliveryController::CreatePanels() {
    for (const std::string& path : namePanelNeedCreate) {
        Node& panel = Templates::Get().At(path).build(node);
        panel.name = path;
        panel.Hide();
        panel.Wake();
        lstPanelLoaded.push_back(panel);
        if (auto* ordering = panel.Get<OrderingPanel>()) storeDeliveryPanel = ordering;
        if (auto* ending = panel.Get<EndDeliveryPanel>()) endDeliveryPanel = ending;
    }
}

void DeliveryController::TakeDecorSnapshot() {
    // Holds copies: decor equipped later shows up here only after the next `ChangeScene`.
    getDataAllDecoreFromMenuScene = {
        .currentDog = Equipped(decor::kDogSkin)->nameElement,
        .currenWear = EquippedClothesSkin(),
        .currentBG = Equipped(decor::kBackground)->elementSprite,
        .currentTable = Equipped(decor::kTable)->elementSprite,
        .currentDecoreTable = Save().shopDataDecor[decor::kTable].elementSelect,
    };
}

}  // namespace pup
