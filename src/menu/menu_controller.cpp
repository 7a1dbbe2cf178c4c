/*
 * Brings the hub up in stages: Created makes the first run's story and hand, Started fills the
 * screen from the save, and CoverOpened picks what the player meets first. Requests from other
 * scenes arrive as flags in DataParam, and the one-time ones are cleared as they are read. The
 * badges, the header and the doors are redrawn from the save, so a caller must change the save
 * before asking for a redraw.
 */
#include "menu/menu_controller.h"

#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/device.h"
#include "data/sounds.h"
#include "engine/render/camera.h"
#include "engine/scene/pool.h"
#include "engine/text/localize.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"
#include "frame/popup_property.h"
#include "frame/text_need_translate.h"
#include "menu/bonus_clock.h"
#include "menu/home_dog.h"
#include "menu/mode_doors.h"
#include "menu/popups/daily_mission.h"
#include "menu/room_decor.h"
#include "menu/spirit_property.h"
#include "menu/story_telling.h"
#include "menu/waiting_room.h"
#include "stage/tutorial_manager.h"

namespace pup {
namespace {

constexpr float kEmojiSeconds = 1;

}  // namespace

void MenuController::Created() {
    // Comes first because the doors and the missions reach this controller through Menu().
    menu = this;
    DataParam& param = DataParam::Get();
    if (Device::Get().settings.testTutorial) param.activeShowHint = param.activeShowHintMenu = DataParam::kFirstHint;
    // Any later visit ends here, which leaves story and tutoMenu empty. Other methods use that to
    // tell the first run apart.
    if (param.activeShowHintMenu != DataParam::kFirstHint) return waitingRoom->PulseButtons();

    tutoMenu = Spawn<TutorialManager>(tutoObj, *tutocontainer);
    story = storyObj.Instantiate(*storyContainer).GetBelow<StoryTelling>();
    storyContainer->Show();
    // Holds back the dog's moods and its reaction to touches until the story is over.
    param.isTutoring = true;
}

void MenuController::Started() {
    bonusClock->CheckBonus();
    DisplayLevelText();
    OnStart();
    room->GetSavedDecor();
    Xmas();
    btnHack->SetActive(Device::Get().settings.hack);
    DailyMission::CheckMission();
}

void MenuController::OnStart() {
    DataParam& param = DataParam::Get();
    ButtonMenuState();
    DisplayDayBar();
    const Vec2 extents = View::Main().HalfSize();
    param.camSize = extents.x;
    param.camVerticalSize = extents.y;
    DataController::ins->CheckingQuest();
    DisplayProfile();
    PopupProperty::popup->OnSpawnEmoji(kEmojiSeconds);
    if (!param.isTutoring) dog->StartMoods();
    // Cleared as it is read, so that the missions open for this one request and not on the next
    // visit too.
    if (std::exchange(param.straightToMission, false)) waitingRoom->ActiveGPMission();
}

void MenuController::DisplayProfile() {
    // The player types this name, so its characters must not be taken for markup.
    playerName->text = EscapeMarkup(Save().name.playerName);
    money->text = std::to_string(Save().level.playerMoney);
}

void MenuController::DisplayLevelText() {
    levelText->localize->SetTerm("level");
    // The number goes behind the text that SetTerm has just put there, so the order matters. A
    // dayCount of 0 reads as level 1.
    levelText->text->text += " " + std::to_string(Save().level.dayCount + 1);
}

void MenuController::DisplayDayBar() {
    dayCount->fillAmount = LevelProgress();
}

void MenuController::Xmas() {
    const bool xmas = DataParam::Get().remote.xmas;
    Sounds().PlayMusic(true, xmas ? music::kChristmasHome : music::kHome);
    waitingRoom->startLiveStreamxMas->SetActive(xmas);
    waitingRoom->startLiveStreamTrans->SetActive(!xmas);
}

void MenuController::ButtonMenuState() {
    CheckButtonChooseMenu(Save().buttonMenu.openDecorInt, kDecorBadge);
    doors->Display();
}

void MenuController::CheckButtonChooseMenu(int buttonState, int buttonIndex) {
    notification.at(buttonIndex)->SetActive(buttonState == 0);
}

void MenuController::ClaimBonusReward() {
    bonusClock->CheckBonus();
}

void MenuController::SpawnSpirit(int indexDecor) {
    spiritProperty->Dress(indexDecor);
    DataParam::Get().actionCountDownTimeSpirit.Emit();
}

void MenuController::OpenShopDecor() {
    PopupProperty::popup->OpenShopDecor(shopDecor);
}

void MenuController::ShopDecorOpening() {
    dog->DogIdleAnimation();
}

void MenuController::ShopDecorFirstOpened() {
    CheckButtonChooseMenu(Save().buttonMenu.openDecorInt, kDecorBadge);
}

void MenuController::HideHand(const std::string& reason) {
    // Popups call this on every visit, but the hand exists only on the first run.
    if (tutoMenu) tutoMenu->DeActiveHint(reason);
}

bool MenuController::AdmitPopup() {
    HideHand("OpenPopup");
    return true;
}

void MenuController::SettingMenu() {
    // Settings can be opened while time passes, so the quests, the clock and the doors are looked
    // at again on return.
    DataController::ins->CheckingQuest();
    bonusClock->CheckBonus();
    waitingRoom->Leave();
    spiritProperty->SpiritMoving();
    ButtonMenuState();
}

void MenuController::CoverClosed() {
    // On the first run the covered screen hides the change from the story to the tutorial's hand.
    if (DataParam::Get().isTutoring) DeactiveStory();
}

void MenuController::DeactiveStory() {
    storyContainer->Hide();
    DataParam::Get().isTutoring = false;
    tutocontainer->Show();
}

void MenuController::CoverOpened() {
    DataParam& param = DataParam::Get();
    // Without a tutorial here, hint and tutoring flags left set by another scene are switched off
    // before the greeting is chosen.
    if (!tutoMenu) {
        param.activeShowHint = param.activeShowHintMenu = DataParam::kHintsOff;
        param.isTutoring = false;
    }
    DeActivePanel();
}

void MenuController::DeActivePanel() {
    DataParam& param = DataParam::Get();
    // One greeting at most: a requested shop goes before the introductions, and those before the
    // story. The introductions are not lost to the shop, since their flags and markers stay as
    // they are.
    if (std::exchange(param.straightToDecor, false)) {
        OpenShopDecor();
    } else if (param.activeShowHintMenu != DataParam::kFirstHint) {
        // This test also guards the next branch: story exists only if Created found kFirstHint.
        doors->IntroduceNewModes();
    } else if (story->storyIndex >= 0) {
        story->showPicture = false;
        story->TellingWithPicture();
    }
}

}  // namespace pup
