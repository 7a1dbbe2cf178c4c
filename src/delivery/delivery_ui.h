// The delivery scene's controller: it sets the table, sends the dishes flying from the box, and ends on the photo.
#pragma once

#include <vector>

#include "data/enums.h"
#include "engine/scene/template.h"
#include "frame/scene_controller.h"

namespace pup {

class BoxDelivery;
class DogDeliveryController;
class DragFeeding;
class Image;
class ItemDeliveryController;
class TextNeedTranslate;

class DeliveryUI : public SceneController {
public:
    static inline Ref<DeliveryUI> instance;

    Ref<Text> coinText;
    Ref<Text> nameDogText;
    Ref<Image> levelImg;
    Ref<TextNeedTranslate> levelText;
    std::vector<Ref<ItemDeliveryController>> itemDeliveryController;  // holder i serves cart entry i
    std::vector<Ref<Node>> pointOriginal;                             // and this is its place on the table
    Ref<BoxDelivery> boxDelivery;
    Ref<DogDeliveryController> dogDelivery;
    Ref<DragFeeding> feeding;
    Stage stage = Stage::Begin;
    Ref<Node> topObj;
    Ref<Node> btnSetting;
    Ref<Node> khungLevel;  // the frame around the name and the level
    Template settingPopup;

    // While the settings are open.
    bool CanNotAction() const { return setting && setting->IsActive(); }

    void BtnSetting();
    // Launches the dishes.
    void CallSpawnItemMenu();
    // A dish has landed.
    void CheckCountSpawnItem();
    // Ends the meal if every dish is finished.
    void CheckDone();

    void Leaving() override { PushEventBackToMenuFromDelivery(); }
    void CoverOpened() override;
    void LanguageChanged() override { DisplayLevel(); }
    Text* CoinCounter() override;
    void EndPhotoTaken(Node& panel) override;

private:
    void Created() override { instance = this; }
    void Started() override;

    void DisplayCoinText();
    void DisplayLevel();
    Routine DelayTakePicture();
    void TakePicture();
    void DisableAllObj();
    void PushEventBackToMenuFromDelivery() const;

    int countSpawnItem = 0;
    Ref<Node> setting;
};

}  // namespace pup
