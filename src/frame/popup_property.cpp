/*
 * Spawns popups, the order card, a notice and emojis, and pays out coins. Coins not yet credited
 * are held in three places: `coinReward` for prizes on the overlay, `owedCoins`, and the running
 * `claims`. `PendingCoins` adds them up for a save that is being settled, while `SettleCoins`
 * credits them for good. `Claim` starts a `CoinClaim`, and `EndClaim` removes it and restores the
 * shared overlay after the last one.
 */
#include "frame/popup_property.h"

#include <algorithm>

#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/anim/animator.h"
#include "engine/anim/opacity.h"
#include "engine/anim/tween.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/loading_panel.h"
#include "frame/music_controller.h"
#include "frame/order_card.h"
#include "frame/scene_controller.h"
#include "platform/log.h"

namespace pup {
namespace {

constexpr char kCloseReminder[] = "CloseGPQuest";
constexpr float kReminderSeconds = 10;
constexpr float kReminderGrowSeconds = 0.5f;

// Emojis come in rounds: a quick burst, then a slower trickle.
constexpr int kEmojisInRound = 10;
constexpr int kEmojisInBurst = 4;
constexpr float kBurstGap = 0.1f;
constexpr float kTrickleGap = 0.3f;
constexpr float kEmojiSpread = 50;
constexpr float kEmojiTop = 4;
constexpr float kEmojiRiseSeconds = 4;
constexpr float kEmojiFadeSeconds = 0.5f;

}  // namespace

void PopupProperty::Created() {
    if (popup) return node.Destroy();
    popup = this;
    // The pending coins go into the save passed in; the sums held here are not cleared by it.
    DataController::ins->settling.Connect(*this, [this](SaveData& save) { AddCoins(save, PendingCoins()); });
}

Node& PopupProperty::SpawnPopup(const Template& popupObj, int indexSound) {
    if (indexSound != kSilent) Sounds().SoundClickButton(indexSound);
    Node& spawned = Spawn(popupObj, *canvas);
    // Holds only the popup spawned last.
    DataController::ins->popUpMenu = spawned;
    return spawned;
}

void PopupProperty::SpawnNormal(const Template& popupObj) {
    if (IsCoverShown() || !SceneController::active->AdmitPopup()) return;
    isPopupOpening = true;
    SpawnPopup(popupObj, button::kClose);
}

void PopupProperty::SpawnDailySpin(const Template& popupObj) {
    SpawnPopup(popupObj, button::kWheelPopup);
}

void PopupProperty::SpawnLevelPanel(const Template& popupObj) {
    SpawnPopup(popupObj, button::kClose);
}

void PopupProperty::OpenShopDecor(const Template& shop) {
    if (IsCoverShown() || DataParam::Get().isTutoring) return;
    SceneController::active->ShopDecorOpening();
    SpawnNormal(shop);
    displayMainAnimator->Play("MenuAnim");
    // A reference into the save, so the assignment below marks the first opening there and the
    // notice is given once.
    int& opened = Save().buttonMenu.openDecorInt;
    if (opened != 0) return;
    opened = 1;
    SceneController::active->ShopDecorFirstOpened();
}

void PopupProperty::CloseShopDecorAnim() {
    displayMainAnimator->Play("MenuAnimBackToD");
}

void PopupProperty::ShowAdsUnAvailable() {
    // A request while the notice is up is dropped, not queued; one showing lasts about 2.1
    // seconds.
    if (!isAdsNoticeUp) Start(RaiseAdsNotice());
}

Routine PopupProperty::RaiseAdsNotice() {
    constexpr float kOpacity = 0.7f;
    isAdsNoticeUp = true;
    const Animate notice(*this, *adsNoAvaiable);
    adsNoAvaiable->Hide();
    co_await notice.MoveTo(Vec2(0, 0), 0.1f);
    // Not awaited, so the notice fades in while it rises; the fade-out below waits for the rise to
    // end.
    notice.FadeTo(kOpacity, 1);
    adsNoAvaiable->Show();
    co_await notice.MoveToY(1, 1);
    co_await notice.FadeTo(0, 1);
    adsNoAvaiable->Hide();
    isAdsNoticeUp = false;
}

void PopupProperty::PopupMoney(int amount) {
    // A second prize joins one that still waits.
    coinReward += amount;
    // Prizes of 50 and 30 that wait together show as "x 80".
    moneyGain->text = "x " + std::to_string(coinReward);
    gainMoneyOverlay->MakeLastChild();
    gainMoneyOverlay->Show();
}

void PopupProperty::ClaimButton() {
    // Emptied as the claim takes the sum over, so that it is not counted twice; the zero also lets
    // `EndClaim` hide the overlay.
    Claim(*ori, std::exchange(coinReward, 0), gainMoneyOverlay.Get());
}

void PopupProperty::Claim(Node& originalPosition, int reward, Node* objectParent, Action flyCoinComplete) {
    // Stays off until the last running claim has ended.
    claimBTN->SetEnabled(false);
    Sounds().SoundClickButton(button::kClaim);
    if (objectParent) moneyOverlay->SetParentInPlace(*objectParent);
    auto& claim = node.AddChild("Claim").Add<CoinClaim>(*this, reward);
    // Listed before it begins, so `PendingCoins` includes it from the start and `EndClaim` finds
    // it to remove.
    claims.push_back(claim);
    claim.Begin(originalPosition, [this, &claim, flyCoinComplete] { EndClaim(claim, flyCoinComplete); });
}

void PopupProperty::ClaimOwed(Node& originalPosition, int owed, int reward, Node* objectParent,
                              Action flyCoinComplete) {
    // The smaller value keeps the debt from going below zero: 20 owed and 50 asked leaves 0. The
    // reward is separate from the debt it clears and may differ from it.
    owedCoins -= std::min(owedCoins, owed);
    Claim(originalPosition, reward, objectParent, std::move(flyCoinComplete));
}

// Clears the debt as `ClaimOwed` does, but credits the reward without a claim.
void PopupProperty::PayOwed(int owed, int reward) {
    owedCoins -= std::min(owedCoins, owed);
    AddCoins(reward);
}

void PopupProperty::EndClaim(CoinClaim& claim, const Action& flyCoinComplete) {
    // Runs before the list is checked, so a claim started by the callback keeps the overlay where
    // it is and the button off.
    if (flyCoinComplete) flyCoinComplete();
    std::erase(claims, Ref<CoinClaim>(claim));
    claim.node.Destroy();
    if (claims.empty()) {
        LogDiagnostic("the last claim has landed");
        moneyOverlay->SetParentInPlace(*topCanvasObjects);
        moneyOverlay->MakeFirstChild();
        claimBTN->SetEnabled(true);
        // A prize that came in during the claims is still waiting, and then the overlay stays up
        // for it.
        if (coinReward == 0) gainMoneyOverlay->Hide();
    }
    SceneController::active->ClaimEnded();
}

// A prize of 50, a debt of 20 and a claim that still owes 30 make 100.
int PopupProperty::PendingCoins() const {
    int pending = coinReward + owedCoins;
    for (const auto& claim : claims) pending += claim->Owed();
    return pending;
}

void PopupProperty::SettleCoins() {
    for (const auto& claim : claims) claim->Settle();
    // The sum is zeroed before `AddCoins` runs, so a settling during that call would not count it
    // again.
    if (coinReward != 0) AddCoins(std::exchange(coinReward, 0));
    if (owedCoins != 0) AddCoins(std::exchange(owedCoins, 0));
}

void PopupProperty::SpawnGPQuest(const Template& quest) {
    if (IsCoverShown() || DataParam::Get().isTutoring) return;
    Node* parent = SceneController::active->AdmitOrderReminder();
    // One card at a time; the scene decides first whether, and under which node, it may appear.
    if (!parent || active) return;
    Sounds().SoundClickButton(button::kOrderCard);
    active = true;
    gp = Spawn<OrderCard>(quest, *parent);
    gp->DisplayQuest();
    gp->node.SetScale(0);
    Animate(*this, gp->node).ScaleTo(1, kReminderGrowSeconds).With(Ease::OutBack);
    // A closing that is already pending keeps its time and is not started over.
    if (IsCallPending(kCloseReminder)) return;
    LogDiagnostic("the order reminder will close by itself");
    CallAfter(kCloseReminder, kReminderSeconds, [this] { CloseGPQuest(); });
}

void PopupProperty::CloseGPQuest() {
    // A card that is paying stays, even when the timer asks.
    if (!active || !gp || gp->isPaying) return;
    LogDiagnostic("the order reminder closes");
    CancelInvokeQuest();
    // Let go of at once, so a new card can come while this one still shrinks; the completion
    // therefore holds the node itself and not `gp`.
    Node& card = std::exchange(gp, nullptr)->node;
    // The growing may still be running and would work against the shrinking.
    KillTweens(card);
    Animate(*this, card).ScaleTo(0, kReminderGrowSeconds).With(Ease::InBack).OnComplete([&card] {
        ReturnToPool(card);
    });
    active = false;
}

void PopupProperty::CancelInvokeQuest() {
    CancelCall(kCloseReminder);
}

void PopupProperty::OnSpawnEmoji(float time) {
    // With no pictures the stream would index an empty list.
    if (!emojies.empty()) Start(StreamEmojis(time));
}

Routine PopupProperty::StreamEmojis(float time) {
    // The list's last picture is passed over, unless it is the only one.
    const size_t pictures = std::max<size_t>(1, emojies.size() - 1);
    // Has no end of its own and runs until the routine is stopped. Of three pictures it shows the
    // first two in turn.
    for (size_t sent = 0;; ++sent) {
        ShowEmoji(emojies[sent % pictures], time);
        // Places 0 to 3 of a round wait 0.1 seconds and 4 to 9 wait 0.3, so a round takes 2.2
        // seconds.
        co_await Seconds(sent % kEmojisInRound < kEmojisInBurst ? kBurstGap : kTrickleGap);
    }
}

void PopupProperty::ShowEmoji(const Sprite* picture, float time) {
    auto& image = Spawn<Image>(emojiImage, *emojiPos);
    image.sprite = picture;
    Node& emoji = image.node;
    emoji.position = emojiPos->WorldPosition() + Vec2{RandomFloat(-kEmojiSpread, kEmojiSpread), 0};
    SetOpacity(emoji, 0);
    const Animate animate(*this, emoji);
    // The rise decides the lifetime: the emoji goes back to the pool after 4 seconds, so the
    // fade-out is complete only if `time` is at most 3.5.
    animate.MoveToY(kEmojiTop, kEmojiRiseSeconds).OnComplete([&emoji] { ReturnToPool(emoji); });
    animate.FadeTo(1, kEmojiFadeSeconds);
    // Counted from the spawn, not from the end of the fade-in: a `time` of 2 has the emoji gone at
    // 2.5 seconds.
    animate.FadeTo(0, kEmojiFadeSeconds).After(time);
}

}  // namespace pup
