/*
 * Offers two gifts, each for a rewarded video, and animates the figures that carry them. A click
 * must pass `CanPick` and the figure's claim flag before the video is requested; the reward then
 * sets the flag, swaps the offer for the gift and calls its `ClickMe`. `Started` stocks both
 * gifts, so they have their items before a reward arrives.
 */
#include "marts/noel_gift_carts.h"

#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/scene/random.h"
#include "frame/music_controller.h"
#include "marts/dogmart_noel_manager.h"
#include "marts/food_dogmart_noel_click.h"
#include "services/ads_controller.h"

namespace pup {
namespace {

constexpr float kSantaSeconds = 3;
constexpr float kDeerScale = 0.95f;
constexpr float kDeerTurnsAtX = 18;
constexpr float kDeerWalkSeconds = 10;

}  // namespace

void NoelGiftCarts::ClickOnSantaAndDeerCart(bool isSanta) {
    if (!MartController::CanPick()) return;
    Sounds().SoundClickButton(button::kClose);
    // A gift already won still gives the click sound, but no second video.
    if (isSanta ? claimSanta : claimDeer) return;
    AdsController::instanceAds->ShowReward(
        isSanta ? "santaclaus" : "reindeer", "",
        Call(*this, isSanta ? &NoelGiftCarts::SantaReward : &NoelGiftCarts::DeerReward));
}

void NoelGiftCarts::Started() {
    santaClick->Stock(DogmartNoelManager::Stock(DogmartNoelManager::kSanta, 0).at(santaClick->indexItem));
    deerclick->Stock(DogmartNoelManager::Stock(DogmartNoelManager::kRaindeer, 0).at(deerclick->indexItem));
    // The delay of 0 animates Santa from the start; every three seconds the pick is made again and
    // may repeat.
    CallEvery("Santa", 0, kSantaSeconds, [this] { Santa(); });
}

void NoelGiftCarts::Santa() {
    santaClause->Loop(RandomPick(santaAnims));
}

Routine NoelGiftCarts::Walk() {
    Node& deer = rainDeer->node;
    deer.Show();
    rainDeer->Play("apear_reindeer");
    co_await rainDeer->Completion();
    rainDeer->Loop("idle_reindeer");
    // This loop has no end of its own: the heading flips between 1 and -1, so the deer walks to x
    // 18, then to -18, and back. Each leg takes ten seconds whatever its length, so the first may
    // differ in speed.
    for (float heading = 1;; heading = -heading) {
        deer.scale = Vec2{heading, 1} * kDeerScale;
        // The load takes the same sign as the deer, and -1 times -1 is 1, so it stays unmirrored
        // on the way back.
        deerLoad->scale.x = heading;
        co_await Animate(*this, deer).MoveToX(heading * kDeerTurnsAtX, kDeerWalkSeconds);
    }
}

void NoelGiftCarts::SantaReward() {
    claimSanta = true;
    Sounds().PlaySoundOther(true, effect::kCartDrop);
    santaOffer->Hide();
    santaClick->node.Show();
    santaClick->ClickMe(DogmartNoelManager::kSanta);
    santaClause->SetSkin(santaClick->takenSkin);
}

void NoelGiftCarts::DeerReward() {
    Sounds().PlaySoundOther(true, effect::kCartDrop);
    claimDeer = true;
    deerOffer->Hide();
    deerclick->node.Show();
    rainDeer->SetSkin(deerclick->offeredSkin);
    deerclick->ClickMe(DogmartNoelManager::kRaindeer);
}

}  // namespace pup
