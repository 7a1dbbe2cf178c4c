// The engine's own work in a crowded frame, up to the finished batches and without the rasteriser.
#include <benchmark/benchmark.h>

#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/engine.h"
#include "engine/render/batcher.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace pup {
namespace {

constexpr int kSprites = 2000;
constexpr int kDogs = 10;

Vec2 AnywhereOnScreen() {
    return {RandomFloat(-3, 3), RandomFloat(-6, 6)};
}

void TweenedSpritesAndAnimatedDogs(benchmark::State& state) {
    MemoryPreferences preferences;
    Engine engine({.assetFolder = AssetFolder()}, preferences);
    Node& scene = World::Get().SceneRoot();
    for (int made = 0; made < kSprites; ++made) {
        Node& coin = scene.AddChild("Coin", AnywhereOnScreen());
        coin.Add<SpriteRenderer>().sprite = FindSprite("icon/coin");
        // Forever keeps each coin's tween alive however many iterations are run, so late frames
        // carry the same load as early ones. The random durations keep the coins from turning
        // round together.
        Animate(coin)
            .MoveTo(AnywhereOnScreen(), RandomFloat(1, 2))
            .With(Ease::InOutSine)
            .Forever(Looping::BackAndForth);
    }
    for (int made = 0; made < kDogs; ++made) {
        auto& dog = scene.AddChild("Dog", AnywhereOnScreen()).Add<Skeleton>("dog");
        dog.SetSkin("biscuit/Full");
        dog.Loop("Idle_normal3.1");
    }

    Batcher batcher;
    for ([[maybe_unused]] auto frame : state) {
        // A fixed sixtieth of a second makes each iteration advance the same game time, whatever
        // the machine's speed. The scene was built before the loop, so that work stays out of the
        // timing.
        engine.Step(1.0f / 60);
        batcher.Build(World::Get().Root(), View::Main());
        // Keeps the compiler from dropping the batches as unused work.
        benchmark::DoNotOptimize(batcher.List());
    }
}
BENCHMARK(TweenedSpritesAndAnimatedDogs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pup
