// The controller of the hub scene. It keeps the header, starts the menu's parts in their order, decides what greets the
// player when the cover opens, and answers the frame.
#pragma once

#include <array>

#include "engine/scene/template.h"
#include "frame/scene_controller.h"

namespace pup {

class BonusClock;
class HomeDog;
class Image;
class ModeDoors;
class RoomDecor;
class SpiritProperty;
class StoryTelling;
class TextNeedTranslate;
class TutorialManager;
class WaitingRoom;

class MenuController : public SceneController {
public:
    // Indices of `notification`.
    static constexpr int kMissionsBadge = 0;
    static constexpr int kDecorBadge = 1;
    static constexpr int kMartBadge = 3;
    static constexpr int kDeliveryBadge = 4;

    // Empty in the other scenes.
    static inline Ref<MenuController> menu;

    // The header.
    Ref<Text> playerName;
    Ref<Text> money;
    Ref<TextNeedTranslate> levelText;
    Ref<Image> dayCount;  // the day bar

    Ref<HomeDog> dog;
    Ref<RoomDecor> room;
    Ref<SpiritProperty> spiritProperty;
    Ref<BonusClock> bonusClock;
    Ref<WaitingRoom> waitingRoom;
    Ref<ModeDoors> doors;
    Template shopDecor;
    Ref<Node> btnHack;

    std::array<Ref<Node>, 5> notification;  // the buttons' badges
    int countMissionDone = 0;               // finished and not yet claimed

    // The first run. Both containers start hidden: the story comes first, and the hand after it.
    Ref<Node> storyContainer;
    Ref<Node> tutocontainer;
    Template storyObj;
    Template tutoObj;
    // Made only for the first run, so that no other visit loads their pictures.
    Ref<StoryTelling> story;
    Ref<TutorialManager> tutoMenu;

    // Writes the player's name and coins.
    void DisplayProfile();
    void DisplayLevelText();
    // Shows the badge exactly when the state is 0.
    void CheckButtonChooseMenu(int buttonState, int buttonIndex);
    // Restarts the bonus button's clock. The next bonus time must be saved first.
    void ClaimBonusReward();
    // Shows that spirit in the room, and has its reward looked at anew.
    void SpawnSpirit(int indexDecor);
    void OpenShopDecor();
    void HideHand(const std::string& reason);

    void CoverClosed() override;
    void CoverOpened() override;
    void BackFromSettings() override { SettingMenu(); }
    void LanguageChanged() override { DisplayLevelText(); }
    bool AdmitPopup() override;
    void ShopDecorOpening() override;
    void ShopDecorFirstOpened() override;

private:
    void Created() override;
    void Started() override;
    void OnStart();
    void DisplayDayBar();
    void Xmas();
    void ButtonMenuState();
    void SettingMenu();
    void DeActivePanel();
    void DeactiveStory();
};

inline MenuController& Menu() {
    return *MenuController::menu;
}

}  // namespace pup
