/*
 * Counts successful shares in the save and pays a reward for each tier they reach. Sharing raises
 * friendCount in the share sheet's callback and repaints; claiming checks the tier against the
 * save, marks it claimed, repaints and then gives a spirit or coins. The save and the content are
 * indexed by the tier's position, so both need an entry for each of the popup's tiers.
 */
#include "menu/popups/recommend_popup.h"

#include <algorithm>

#include "data/data_controller.h"
#include "data/device.h"
#include "engine/text/localisation.h"
#include "engine/ui/button.h"
#include "frame/music_controller.h"
#include "frame/popup_property.h"
#include "frame/text_need_translate.h"
#include "menu/menu_controller.h"
#include "platform/log.h"
#include "platform/services/share_sheet.h"
#include "services/my_analytics.h"

namespace pup {

void RecommendPopup::Enabled() {
    PopupManager::Enabled();
    CheckButtonReward();
}

void RecommendPopup::CheckButtonReward() {
    const SaveData::FriendRecommend& saved = Save().friendRecommend;
    // The count is appended to the label, so the term is set first; a refresh then starts from the
    // bare phrase instead of adding a second number.
    friendCountTxt->localize->SetTerm("rec1");
    friendCountTxt->text->text += fmt::format(" {}", saved.friendCount);
    for (size_t index = 0; index < tiers.size(); ++index) {
        const Tier& tier = tiers[index];
        const int needed = Content().friendRecommends[index].maxFriendCount;
        const bool claimed = saved.gainRewardSharing[index];
        // The shown count stops at the goal: 7 shares towards 5 read 5/5.
        tier.rewardCountTxt->text = fmt::format("{}/{}", std::min(saved.friendCount, needed), needed);
        tier.doneCheckObj->SetActive(claimed);
        tier.claimRewardSharingBtn->SetEnabled(!claimed);
        tier.unClaimButton->SetActive(claimed || saved.friendCount < needed);
    }
}

void RecommendPopup::BtnShareAnother() {
    Sounds().SoundClickButton(button::kConfirm);
    const Settings& settings = Device::Get().settings;
    const ShareSheet::Content invitation{.link = settings.storePage + settings.appIdentifier,
                                         .text = "Join With Me",
                                         .subject = "My Subject",
                                         .title = "My Title"};
    // The callback raises the count before it refreshes, so the repaint includes this share. A
    // share that did not go through changes nothing.
    Outside().shareSheet.Share(invitation, [refresh = Call(*this, &RecommendPopup::CheckButtonReward)](bool shared) {
        LogDiagnostic("the invitation was {}", shared ? "shared" : "not shared");
        if (!shared) return;
        ++Save().friendRecommend.friendCount;
        refresh();
        MyAnalytics::SUM_PLAYER_SHARING();
    });
}

void RecommendPopup::GainRewardSharing(size_t tier) {
    SaveData::FriendRecommend& saved = Save().friendRecommend;
    const content::FriendRecommend& reward = Content().friendRecommends[tier];
    // The claim button stays enabled while a tier is short of its goal, so the goal is checked
    // here as well. The claimed flag stops a second payout.
    if (saved.gainRewardSharing[tier] || saved.friendCount < reward.maxFriendCount) return;

    Sounds().SoundClickButton(button::kClose);
    saved.gainRewardSharing[tier] = true;
    CheckButtonReward();
    if (reward.typeReward == Reward::spirit) {
        GiveSpirit(reward.elementSelectSpiritDecor);
    } else if (reward.typeReward == Reward::coin) {
        PopupProperty::popup->Claim(tiers[tier].claimRewardSharingBtn->node, reward.rewardCoin);
    }
}

void RecommendPopup::GiveSpirit(int spirit) {
    // The selection is saved before the scene check, so it holds wherever the popup was opened.
    // The certificate reads the equipped spirit, so it has to come after this line.
    Save().shopDataDecor[decor::kSpirit].elementSelect = spirit;
    // From another scene, the spirit is simply there on the way home.
    if (!MenuController::menu) return;
    Menu().SpawnSpirit(spirit);
    PopupProperty::popup->SpawnCertificate();
}

void RecommendPopup::SpawnGuide() {
    ClosePopupBtn();
    PopupProperty::popup->SpawnPopup(guidePopup);
}

}  // namespace pup
