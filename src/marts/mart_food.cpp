/*
 * Keeps a food's progress in one number, `eatingCount`, which runs from closed through opening to
 * the bite skin on show. Bites are ignored until the opening animation has completed and the count
 * is `kOpened`. The bite that reaches `item.skinIndex` also pays the coins, lowers the mart's
 * count and frees the finger before the subclass is told.
 */
#include "marts/mart_food.h"

#include "data/data_controller.h"
#include "engine/anim/skeleton.h"
#include "frame/music_controller.h"
#include "frame/object_pool_manager.h"
#include "marts/mart_controller.h"

namespace pup {
namespace {

constexpr float kCoinRestSeconds = 0.1f;

}  // namespace

void MartFood::EatingFood() {
    if (!IsOpen() || isDoneEating) return;
    // An opened food already shows skin 1, so the first bite shows 2: with a `skinIndex` of 4 it
    // takes three bites.
    ShowBiteSkin(++eatingCount);
    Bitten();
    if (eatingCount >= item.skinIndex) Finish();
}

void MartFood::ChangeDefaultSkin() {
    checkDoneObject->Hide();
    foodSG->SetSkin(SkinOf("Full"));
}

void MartFood::Enabled() {
    napkin->Show();
    piece->Hide();
    foodSG->Stop();
    foodSG->SetSkin(SkinOf("Full"));
}

Routine MartFood::Open() {
    if (item.indexSoundOpenfood > kNoClip) Sounds().PlaySoundOther(true, item.indexSoundOpenfood);
    eatingCount = kOpening;
    foodSG->Play("Open");
    co_await foodSG->Completion();
    eatingCount = kOpened;
    ShowBiteSkin(eatingCount);
    foodSG->Play("Idle");
}

void MartFood::Select() {
    canMove = true;
    Sounds().SoundClickButton(button::kClose);
    Mart().foodObject = this;
}

void MartFood::ShowBiteSkin(int number) {
    foodSG->SetSkin(SkinOf(std::to_string(number)));
}

void MartFood::Finish() {
    MartController& mart = Mart();
    isDoneEating = true;
    checkDoneObject->Show();
    // The cast drops the fraction before the bonus is added: a price of 12.5 with a bonus of 3
    // pays 15.
    const int rewardPrice = static_cast<int>(item.priceFood) + Bonus();
    AddCoins(rewardPrice);
    auto& pools = *ObjectPoolManagerHaveScript::Instance;
    const Vec2 place = node.WorldPosition();
    pools.SpawnResources(
        {.startPos = place, .textDisplayResources = mart.playerMoneyTxt, .timeDelay = kCoinRestSeconds});
    pools.ShowCoinText(place, rewardPrice);
    --mart.countFood;
    // Asked first, so that another food on the finger is not dropped.
    if (mart.IsHolding(*this)) mart.LetGo();
    Finished();
}

}  // namespace pup
