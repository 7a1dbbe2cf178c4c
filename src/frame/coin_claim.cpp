/*
 * Runs one routine that releases the coins and one for each coin in flight. A coin that lands pays
 * its share through `Credit`, which keeps `owed` at what is still unpaid, so `Settle` can pay the
 * rest early without the flying coins paying it again. The landing that brings `countCoinFly` to
 * `look.maxCoins` calls `flyCoinComplete`.
 */
#include "frame/coin_claim.h"

#include "data/data_controller.h"
#include "engine/anim/tween.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "frame/music_controller.h"

namespace pup {
namespace {

constexpr float kCoinScale = 0.1f;
constexpr float kScatter = 0.75f;
constexpr float kScatterShare = 1.0f / 5;  // of the flight's time
constexpr float kGapGrowth = 0.01f;        // each gap between two coins is this much longer than the last

}  // namespace

void CoinClaim::Begin(Node& origin, Action landed) {
    flyCoinComplete = std::move(landed);
    Start(ReleaseCoins(origin));
}

Routine CoinClaim::ReleaseCoins(Ref<Node> origin) {
    Vec2 from{0, 0};
    for (int coin = 0; coin < look.maxCoins; ++coin) {
        // A popup that the coins come from may close meanwhile.
        if (coin == 0 || (origin && origin->IsActiveInHierarchy())) from = origin->WorldPosition();
        Start(FlyCoin(from));
        // Waits of 0, 0.01, 0.02 seconds and so on: the tenth coin leaves after about 0.36.
        co_await Seconds(static_cast<float>(coin) * kGapGrowth);
    }
}

Routine CoinClaim::FlyCoin(Vec2 from) {
    Node& coin = Spawn(look.animatedCoinPrefab, World::Get().SceneRoot());
    coin.SetWorldPosition(from);
    coin.SetScale(kCoinScale);
    const Vec2 rest = from + Vec2{RandomFloat(-kScatter, kScatter), RandomFloat(-kScatter, kScatter)};
    const Vec2 target = look.target->WorldPosition();
    co_await Animate(*this, coin).MoveTo(rest, look.moveCoinSpeed * kScatterShare).With(Ease::InQuad);
    co_await Animate(*this, coin).MoveTo(target, look.moveCoinSpeed).After(look.delay).With(look.easeType);

    Sounds().PlaySoundOther(true, effect::kCoinLands);
    ReturnToPool(coin);
    const bool isLast = ++countCoinFly == look.maxCoins;
    // The last coin also pays what the division leaves: 105 over 10 coins is nine times 10 and
    // then 15. After `Settle` nothing is owed, so the shares are 0.
    Credit(isLast ? owed : std::min(owed, reward / look.maxCoins));
    if (isLast) flyCoinComplete();
}

void CoinClaim::Credit(int amount) {
    owed -= amount;
    AddCoins(amount);
    if (look.coin) look.coin->text = std::to_string(Save().level.playerMoney);
}

}  // namespace pup
