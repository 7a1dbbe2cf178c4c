#include "scenes/frame/coins.h"

#include "engine/ui/canvas.h"
#include "frame/object_pool_manager.h"
#include "scenes/kit/kit.h"

namespace pup {
namespace {

Node& BuildFlyingCoin(Node& parent) {
    Node& node = parent.AddChild("FlyingCoin");
    node.Add<UnitParent>();
    BuildSpinningCoin(node);
    return node;
}

Node& BuildCoinText(Node& parent) {
    constexpr float kSeconds = 1.4f;
    CoinText& unit = parent.AddChild("CoinText").Add<CoinText>();
    Node& canvas = AddWorldCanvas(unit.node, "Canvas", {0, 0}, kit::layer::kFlyingCoins + 1);
    Text& amount = kit::Label(canvas, {.name = "Amount", .style = kit::kReward});
    unit.priceText = amount;

    Animator& animator = unit.node.Add<Animator>();
    animator.defaultState = "Float";
    animator.AddState(animator.defaultState, kSeconds)
        .Track(amount.node, Channel::Scale, {{0, 0.2f, Ease::OutBack}, {0.3f, 1}})
        .Track(amount.node, Channel::Y, {{0, 20, Ease::OutQuad}, {kSeconds, 150}})
        .Track(amount.node, Channel::Opacity, {{kSeconds - 0.3f, 1}, {kSeconds, 0}})
        .AtEnd(Call(unit, &CoinText::OnClose));
    return unit.node;
}

Node& BuildGlint(Node& parent) {
    constexpr float kSeconds = 0.5f;
    UnitParent& unit = parent.AddChild("Glint").Add<UnitParent>();
    Node& star = kit::WorldSprite(unit.node, {.sprite = "ui/sparkle_gold", .order = kit::layer::kFlyingCoins}).node;

    Animator& animator = unit.node.Add<Animator>();
    animator.defaultState = "Twinkle";
    animator.AddState(animator.defaultState, kSeconds)
        .Track(star, Channel::Scale, {{0, 0, Ease::OutBack}, {kSeconds / 2, 1.5f, Ease::InQuad}, {kSeconds, 0}})
        .AtEnd(Call(unit, &UnitParent::OnClose));
    return unit.node;
}

}  // namespace

void BuildSpinningCoin(Node& parent) {
    Node& coin =
        kit::WorldSprite(parent, {.name = "Coin", .sprite = "ui/coin", .order = kit::layer::kFlyingCoins}).node;
    kit::Spin(coin, 0.9f);
}

void BuildCoinPools(Node& parent) {
    using Pools = ObjectPoolManagerHaveScript;
    auto& pools = parent.AddChild("CoinPools").Add<Pools>().unitPooler;
    pools.resize(Pools::kEffectPool + 1);
    pools[Pools::kCoinPool] = {{"FlyingCoin", BuildFlyingCoin}, 10};
    pools[Pools::kCoinTextPool] = {{"CoinText", BuildCoinText}, 2};
    pools[Pools::kEffectPool] = {{"Glint", BuildGlint}, 0};
}

}  // namespace pup
