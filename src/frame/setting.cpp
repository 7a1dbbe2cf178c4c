/*
 * Runs the settings popup. Each time it is enabled it reads the save and the sound state again, so
 * that switches, marks and buttons match what changed while it was closed. The toggles flip their
 * flags in the save through references and then call SaveData on the sounds. The link buttons pay
 * on the first press, open their page and close the popup. Going home, going back and reacting to
 * a new language are left to the active scene's controller, which must therefore exist.
 */
#include "frame/setting.h"

#include "data/data_controller.h"
#include "data/device.h"
#include "engine/scene/pool.h"
#include "engine/text/localisation.h"
#include "frame/music_controller.h"
#include "frame/popup_property.h"
#include "frame/scene_controller.h"
#include "frame/scene_names.h"
#include "platform/services/links.h"

namespace pup {
namespace {

constexpr int kLinkNeverPressed = 0;

}  // namespace

void Setting::Created() {
    DataController::ins->signInChanged.Connect(*this, [this](bool signedIn) { sigoutGG->SetActive(signedIn); });
}

void Setting::Enabled() {
    PopupManager::Enabled();
    for (size_t index = 0; index < languageName.size(); ++index) {
        // A current language that is not in the list leaves the index at its last value.
        if (languageName[index] == Localisation::Get().Current().name) currentLanguage = static_cast<int>(index);
    }
    CheckLinkSocialNetwork(*youtubeReward, Save().buttonMenu.registedYtb);
    CheckLinkSocialNetwork(*fbReward, Save().buttonMenu.registerFB);
    backHomeButton->SetActive(!InScene(scene::kMenu));
    backButton->SetActive(InScene(scene::kMenu));
    sigoutGG->SetActive(Save().boolValue.siginGG);
    CheckSoundAndSFX(Sounds().IsMusicMuted(), *soundOn, *soundOff);
    CheckSoundAndSFX(Sounds().AreEffectsMuted(), *sfxOn, *sfxOff);
}

void Setting::Sound() {
    // The flag is true for silence, whatever its name suggests, since Toggle takes it as `muted`.
    Toggle(Save().boolValue.musicPlay, *soundOn, *soundOff);
}

void Setting::SFX() {
    Toggle(Save().boolValue.SFXPlay, *sfxOn, *sfxOff);
}

void Setting::SelectLanguageBtn(bool next) {
    Sounds().SoundClickButton(button::kClose);
    const int count = static_cast<int>(languageName.size());
    // Stepping back adds count - 1, because the remainder of a negative number would be negative:
    // with 3 languages, 0 goes to (0 + 2) % 3 = 2. The list must not be empty, or this divides by
    // zero.
    currentLanguage = (currentLanguage + (next ? 1 : count - 1)) % count;
    Localisation::Get().SetLanguage(languageName[currentLanguage]);
    // Both notices come after SetLanguage, so that their receivers find the new language in place.
    PopupProperty::popup->displayGamePLayQuest.Emit();
    SceneController::active->LanguageChanged();
}

void Setting::BackHome() {
    EnableButtons(false);
    Sounds().SoundClickButton(button::kClose);
    SceneController::active->GoHome();
}

void Setting::Back() {
    Sounds().SoundClickButton(button::kClose);
    SceneController::active->BackFromSettings();
    ReturnToPool(node);
}

void Setting::ClosePopupBtn() {
    PopupManager::ClosePopupBtn();
    PopupProperty::popup->isPopupOpening = false;
}

void Setting::BtnTermsOfService() {
    OpenPage(Device::Get().settings.privacyPolicyPage);
}

void Setting::BtnFacebookShareBtn() {
    RewardFirstVisit(Save().buttonMenu.registerFB);
    OpenPage(Device::Get().settings.groupPage);
}

void Setting::BtnYoutubeShareBtn() {
    RewardFirstVisit(Save().buttonMenu.registedYtb);
    OpenPage(Device::Get().settings.videoChannelPage);
}

void Setting::SpawnRecommendPopup() {
    // The plain open, which does not ask the scene for leave as SpawnNormal does.
    PopupProperty::popup->SpawnPopup(Templates::Get().At(invitePopup));
    ClosePopupBtn();
}

void Setting::OnSignIn() {
    Sounds().SoundClickButton(button::kConfirm);
    DataController::ins->OnSignIn();
}

void Setting::ComingSoon(const Template& comingsoon) {
    Sounds().SoundClickButton(button::kClose);
    // A second press while it is up leaves it at one.
    if (comingSoon && comingSoon->IsActive()) return;
    comingSoon = Spawn(comingsoon, node);
}

void Setting::Toggle(bool& muted, Node& on, Node& off) {
    Sounds().SoundClickButton(button::kConfirm);
    muted = !muted;
    CheckSoundAndSFX(muted, on, off);
    Sounds().SaveData();
}

void Setting::CheckSoundAndSFX(bool muted, Node& on, Node& off) {
    on.SetActive(!muted);
    off.SetActive(muted);
}

void Setting::CheckLinkSocialNetwork(Node& mark, int state) {
    mark.SetActive(state == kLinkNeverPressed);
}

void Setting::RewardFirstVisit(int& state) {
    if (state != kLinkNeverPressed) return;
    // `state` refers to the field in the save itself, so a later press returns above and the 500
    // coins come once.
    state = SaveData::ButtonMenuCheckIndex::kLinkRewarded;
    PopupProperty::popup->PopupMoney(kLinkReward);
}

void Setting::OpenPage(const std::string& address) {
    Sounds().SoundClickButton(button::kConfirm);
    Outside().links.Open(address);
    ClosePopupBtn();
}

void ComingSoon::Close() {
    ReturnToPool(node);
}

}  // namespace pup
