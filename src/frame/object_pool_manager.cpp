/*
 * Flies coins between a place and a counter, and lends out other reward units from pools found by
 * index. `SpawnResources` starts a routine that launches the coins one after another, each with
 * its own routine. The coins of one flight share a `Coins` tally: the first to land, or to start
 * when they fly outward, refreshes the counter, and the last to land runs the callback.
 */
#include "frame/object_pool_manager.h"

#include "data/data_controller.h"
#include "engine/anim/tween.h"
#include "engine/scene/random.h"
#include "engine/text/text.h"
#include "frame/music_controller.h"

namespace pup {
namespace {

constexpr float kSecondsBetweenCoins = 0.1f;
constexpr float kScatter = 0.3f;
// At the default speed of 0.05 seconds a unit, the outward scatter takes 0.025 seconds.
constexpr float kOutwardScatterLength = 0.5f;  // in world units, whatever the real distance

Vec2 ScatterPoint(Vec2 from, bool randomPos) {
    return randomPos ? from + Vec2{RandomFloat(-kScatter, kScatter), RandomFloat(-kScatter, kScatter)} : from;
}

}  // namespace

void ObjectPoolManagerHaveScript::SpawnResources(Flight flight) {
    Start(delaySpawnResources(std::move(flight)));
}

void ObjectPoolManagerHaveScript::ShowCoinText(Vec2 world, int amount) {
    listPooler.at(kCoinTextPool)->GetUnitPooledObject().OnStart(world, "+" + std::to_string(amount));
}

void ObjectPoolManagerHaveScript::ActiveEffectResource(Vec2 world) {
    listPooler.at(kEffectPool)->GetUnitPooledObject().OnStart(world);
}

void ObjectPoolManagerHaveScript::ClearAllPool() {
    // The routines end before the units are hidden, or they would go on steering them. The
    // callbacks of the flights cut short do not run.
    StopRoutines();
    for (const auto& pool : listPooler) {
        if (!pool) continue;
        for (const auto& unit : pool->PooledUnit) {
            KillTweens(unit->node);
            unit->node.Hide();
        }
    }
}

void ObjectPoolManagerHaveScript::DisplayTextResources(int indexResources, Text& text) {
    // The text shows the saved money, not a sum counted up by the coins, so it is only as new as
    // the save at that moment. Other indices leave the text alone.
    if (indexResources == kCoinPool && DataController::ins) text.text = std::to_string(Save().level.playerMoney);
}

void ObjectPoolManagerHaveScript::Created() {
    if (Instance) return;
    Init();
    Instance = this;
}

void ObjectPoolManagerHaveScript::Init() {
    for (const UnitPoolerHaveScript& entry : unitPooler) {
        // The slot is added before the template is checked, so pool indices match entry indices:
        // if entry 1 has no template, slot 1 stays null and entry 2 still lands in slot 2.
        Ref<ObjectPoolerHaveScript>& pool = listPooler.emplace_back();
        if (!entry.unit.build) continue;
        pool = node.AddChild(entry.unit.path).Add<ObjectPoolerHaveScript>();
        // `InitializeUnit` clones this template, so it must be set first.
        pool->unitPooledObject = entry.unit;
        pool->InitializeUnit(entry.amount);
    }
}

// The coin routines take the flight by value, as they outlive this one; the tally is shared for
// the same reason. Ten coins set off over 0.9 seconds, for the first does not wait. With an amount
// of zero nothing starts and the callback never runs.
Routine ObjectPoolManagerHaveScript::delaySpawnResources(Flight flight) {
    const auto coins = std::make_shared<Coins>();
    for (int coin = 0; coin < flight.amount; ++coin) {
        if (coin > 0) co_await Seconds(kSecondsBetweenCoins);
        Start(flight.moveOut ? ScatterCoin(flight, coins) : GatherCoin(flight, coins));
    }
}

Routine ObjectPoolManagerHaveScript::GatherCoin(Flight flight, std::shared_ptr<Coins> coins) {
    // Read once at the launch: a counter that moves later is not followed.
    const Vec2 target = flight.textDisplayResources->node.WorldPosition();
    UnitParent& coin = LaunchCoin(flight, flight.startPos);
    const Vec2 rest = ScatterPoint(flight.startPos, flight.randomPos);
    co_await Animate(*this, coin.node)
        .MoveTo(rest, Distance(flight.startPos, rest) * flight.speedMove)
        .With(Ease::Linear);
    co_await FlyOn(coin.node, target, flight.timeDelay, flight.speedMove);

    // Only the first landing refreshes the text; the later coins are for show.
    if (++coins->landed == 1) DisplayTextResources(flight.indexResources, *flight.textDisplayResources);
    if (coins->landed == flight.amount && flight.callback) flight.callback();
    coin.OnClose();
}

Routine ObjectPoolManagerHaveScript::ScatterCoin(Flight flight, std::shared_ptr<Coins> coins) {
    const Vec2 counter = flight.textDisplayResources->node.WorldPosition();
    UnitParent& coin = LaunchCoin(flight, counter);
    const Vec2 rest = ScatterPoint(counter, flight.randomPos);
    // Outward coins leave from the counter, so its text changes at the first launch instead of the
    // first landing.
    if (coins->started++ == 0) DisplayTextResources(flight.indexResources, *flight.textDisplayResources);
    co_await Animate(*this, coin.node).MoveTo(rest, kOutwardScatterLength * flight.speedMove).With(Ease::Linear);
    co_await FlyOn(coin.node, flight.startPos, flight.timeDelay, flight.speedMove);

    if (++coins->landed == flight.amount && flight.callback) flight.callback();
    coin.OnClose();
}

UnitParent& ObjectPoolManagerHaveScript::LaunchCoin(const Flight& flight, Vec2 from) {
    UnitParent& coin = listPooler.at(flight.indexResources)->GetUnitPooledObject();
    // The unit is still inactive here, so it gets its scale before `OnStart`.
    coin.node.scale = flight.scale;
    coin.OnStart(from);
    return coin;
}

Routine ObjectPoolManagerHaveScript::FlyOn(Ref<Node> coin, Vec2 target, float delay, float secondsPerUnit) {
    // Time grows with distance, which keeps the speed even: 4 units at 0.05 take 0.2 seconds,
    // after the delay.
    const float seconds = Distance(coin->WorldPosition(), target) * secondsPerUnit;
    co_await Animate(*this, *coin).MoveTo(target, seconds).After(delay).With(Ease::Linear);
    Sounds().PlaySoundNonButton(button::kCoinArrives);
}

}  // namespace pup
