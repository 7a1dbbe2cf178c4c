// The settings popup of every scene: sound, language, sign-in, links, the invitation and the way home.
#pragma once

#include "engine/scene/template.h"
#include "frame/popup_manager.h"

namespace pup {

class Setting : public PopupManager {
public:
    static constexpr int kLinkReward = 500;

    // The two looks of each toggle. `sound` is the music.
    Ref<Node> soundOn;
    Ref<Node> soundOff;
    Ref<Node> sfxOn;
    Ref<Node> sfxOff;
    Ref<Node> backHomeButton;  // everywhere but in the menu
    Ref<Node> backButton;      // only in the menu
    Ref<Node> fbReward;        // the coin marks of the group page and the video channel, until first pressed
    Ref<Node> youtubeReward;
    Ref<Node> sigoutGG;  // the sign-out button
    std::string invitePopup = "Prefabs/RecommendPopup";
    std::vector<std::string> languageName;  // in cycling order

    void Sound();
    void SFX();
    void SelectLanguageBtn(bool next);
    void BackHome();
    void Back();
    void ClosePopupBtn() override;
    void BtnTermsOfService();
    void BtnFacebookShareBtn();
    void BtnYoutubeShareBtn();
    void SpawnRecommendPopup();
    void OnSignIn();
    void ComingSoon(const Template& comingsoon);

private:
    void Created() override;
    void Enabled() override;

    static void Toggle(bool& muted, Node& on, Node& off);
    static void CheckSoundAndSFX(bool muted, Node& on, Node& off);
    static void CheckLinkSocialNetwork(Node& mark, int state);
    static void RewardFirstVisit(int& state);
    void OpenPage(const std::string& address);

    int currentLanguage = 0;
    Ref<Node> comingSoon;  // the notice, while it is up
};

// The notice that `Setting::ComingSoon` puts up.
class ComingSoon : public Component {
public:
    void Close();

private:
    // It goes with the popup, rather than wait inside it to play again when the popup opens.
    void Disabled() override { Close(); }
};

}  // namespace pup
