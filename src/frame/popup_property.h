// A scene's popup hub. It opens popups, shows won coins and flies them to the counter, keeps the reminder of the
// viewer's order, and sends up the stream of emojis.
#pragma once

#include <vector>

#include "engine/scene/signal.h"
#include "frame/coin_claim.h"

namespace pup {

class Animator;
class Button;
class OrderCard;
struct Sprite;

class PopupProperty : public Component, public ClaimLook {
public:
    static constexpr int kSilent = -1;

    static inline Ref<PopupProperty> popup;

    // Popups.
    Ref<Node> canvas;  // their parent
    Template settingOb;
    Template cerificatePopup;
    Ref<Animator> displayMainAnimator;  // the menu's, which makes room for the decorations shop
    Ref<Node> adsNoAvaiable;
    bool isPopupOpening = false;  // set by a guarded open, cleared when the settings close

    // `indexSound` is a button clip.
    Node& SpawnPopup(const Template& popupObj, int indexSound = kSilent);
    // The guarded open: refused under the cover, or by the scene.
    void SpawnNormal(const Template& popupObj);
    void SpawnSettingPopup() { SpawnNormal(settingOb); }
    void SpawnDailySpin(const Template& popupObj);
    void SpawnLevelPanel(const Template& popupObj);
    void SpawnCertificate() { SpawnPopup(cerificatePopup); }
    void OpenShopDecor(const Template& shop);
    void CloseShopDecorAnim();
    void ShowAdsUnAvailable();

    // Coins.
    Ref<Node> moneyOverlay;      // the counter's group
    Ref<Node> topCanvasObjects;  // its usual parent
    Ref<Node> gainMoneyOverlay;
    Ref<Text> moneyGain;
    Ref<Button> claimBTN;
    Ref<Node> ori;  // where the gain overlay's coins start

    // Shows the gain overlay; the coins wait there for its button.
    void PopupMoney(int amount);
    void ClaimButton();
    // Flies the reward to the counter, which is lifted into `objectParent` meanwhile when there is one.
    void Claim(Node& originalPosition, int reward, Node* objectParent = nullptr, Action flyCoinComplete = {});
    // Keeps coins already won whose claim begins later, so that leaving the scene or quitting meanwhile credits them.
    void Owe(int coins) { owedCoins += coins; }
    // The claim of `owed` coins that were owed, which may have grown to `reward` meanwhile.
    void ClaimOwed(Node& originalPosition, int owed, int reward, Node* objectParent, Action flyCoinComplete);
    // The same, credited at once.
    void PayOwed(int owed, int reward);
    // Credits the coins that are owed, in flight or wait on the gain overlay, as when the scene is left.
    void SettleCoins();

    // The reminder of the viewer's order.
    Ref<OrderCard> gp;              // empty once it has begun to shrink
    bool active = false;            // a reminder or a paying card is up
    Signal<> displayGamePLayQuest;  // the language has changed

    void SpawnGPQuest(const Template& quest);
    void CloseGPQuest();
    // Calls off the reminder's closing by itself.
    void CancelInvokeQuest();

    // Emojis.
    std::vector<const Sprite*> emojies;
    Template emojiImage;  // its top node has an Image
    Ref<Node> emojiPos;

    // Each emoji stays for `time` seconds before it fades.
    void OnSpawnEmoji(float time);

private:
    void Created() override;
    void Disabled() override { SettleCoins(); }

    // What SettleCoins would credit.
    int PendingCoins() const;
    void EndClaim(CoinClaim& claim, const Action& flyCoinComplete);
    Routine RaiseAdsNotice();
    Routine StreamEmojis(float time);
    void ShowEmoji(const Sprite* picture, float time);

    int coinReward = 0;  // waiting on the gain overlay
    int owedCoins = 0;   // won, their claim still to come
    std::vector<Ref<CoinClaim>> claims;
    bool isAdsNoticeUp = false;
};

}  // namespace pup
