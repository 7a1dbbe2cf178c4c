/*
 * Gives foods for rewarded videos: popcorn, whose flavour on offer keeps changing, and the
 * microwave's food. `LoadPopcorn` must run before a popcorn is won, since it fills the flavour
 * list and starts the cycle that sets `valAdsFood`. Each popcorn won takes the next place in
 * `shopAds`, and its flavour leaves the cycle.
 */
#include "marts/reward_carts.h"

#include <numeric>

#include "data/data_controller.h"
#include "engine/render/sprites.h"
#include "engine/scene/pool.h"
#include "engine/ui/image.h"
#include "frame/music_controller.h"
#include "marts/dogmart_manager.h"
#include "marts/food_store_click.h"
#include "services/ads_controller.h"

namespace pup {
namespace {

constexpr char kFlavourCycle[] = "RandomAdsFood";
constexpr float kFlavourSeconds = 2;

const std::vector<content::FoodMartType>& Popcorns() {
    return DogmartManager::Stock(DogmartManager::kPopcorn, 0);
}

}  // namespace

void RewardCarts::LoadPopcorn() {
    indexAdsFood.resize(Popcorns().size());
    // The list holds positions in the stock: five popcorns give 0 to 4. The stock needs at least
    // `kPopcornsAVisit` entries, or the cycle would draw from an empty list.
    std::iota(indexAdsFood.begin(), indexAdsFood.end(), 0);
    CycleFlavours();
}

void RewardCarts::LoadMicrowave() {
    microwaveFood->Stock(DogmartManager::Stock(DogmartManager::kMicroWave, 0).at(microwaveFood->indexItem));
}

void RewardCarts::ClickOnPopcornCart(bool isPopCart) {
    if (!MartController::CanPick()) return;
    Sounds().SoundClickButton(button::kClose);
    if (!isPopCart) {
        AdsController::instanceAds->ShowReward("microwave", "", Call(*this, &RewardCarts::MicroWaveReward));
    } else if (countPopcorn < kPopcornsAVisit) {
        AdsController::instanceAds->ShowReward("popcorn", "", Call(*this, &RewardCarts::PopcornCartRW));
    }
}

void RewardCarts::CycleFlavours() {
    if (!IsCallPending(kFlavourCycle)) CallEvery(kFlavourCycle, 0, kFlavourSeconds, [this] { RandomAdsFood(); });
}

void RewardCarts::RandomAdsFood() {
    valAdsFood = DataController::ins->GetRandom(indexAdsFood);
    randomPopcornIMG->sprite = FindSprite(Popcorns().at(valAdsFood).imgFood);
}

void RewardCarts::PopcornCartRW() {
    Sounds().PlaySoundOther(true, effect::kCartDrop);
    // Without this, `CycleFlavours` would find the old cycle pending and keep its timing. The new
    // one starts with no delay, so the flavour just won is replaced at once.
    CancelCall(kFlavourCycle);
    Spawn<FoodStoreClick>(foodInStore, *shopAds.at(countPopcorn)).Setup(valAdsFood);
    // Raised after its use as an index, so the first popcorn stands at place 0. At the limit the
    // offer goes and the cycle stays cancelled.
    if (++countPopcorn == kPopcornsAVisit) return adsShopCartOb[kPopcornOffer]->Hide();
    // Erases by value, not by position: winning 2 from 0, 1, 2, 3 leaves 0, 1, 3.
    std::erase(indexAdsFood, valAdsFood);
    CycleFlavours();
}

void RewardCarts::MicroWaveReward() {
    Sounds().PlaySoundOther(true, effect::kCartDrop);
    microwaveFood->food->SetEnabled(true);
    microwaveOpens->Show();
    adsShopCartOb[kMicrowaveOffer]->Hide();
}

}  // namespace pup
