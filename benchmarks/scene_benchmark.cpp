// The frame that builds a scene, on a first visit: its rigs are read in that frame too.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bot/bot.h"
#include "frame/delivery_controller.h"
#include "frame/scene_names.h"
#include "platform/temporary_folder.h"

namespace pup {
namespace {

constexpr int kDishesInAnOrder = 3;

void BuildScene(benchmark::State& state, const char* name) {
    for ([[maybe_unused]] auto visit : state) {
        const TemporaryFolder folder;
        Bot bot({.launch = {.dataFolder = folder.Path()}});
        bot.WaitForScene(scene::kLogo);
        // The other scenes rely on the menu's having been there, and on what it leaves to the root.
        if (std::string_view(name) != scene::kMenu) bot.WaitForScene(scene::kMenu);
        DeliveryController::instance->ChangeScene();
        for (int dish = 0; dish < kDishesInAnOrder; ++dish) {
            DeliveryController::instance->AddMenuDeliverySave(true, dish, 0);
        }

        Scenes::Get().Load(name);
        const auto start = std::chrono::steady_clock::now();
        bot.Step();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void Configure(benchmark::internal::Benchmark* run) {
    run->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BuildScene, Menu, scene::kMenu)->Apply(Configure);
BENCHMARK_CAPTURE(BuildScene, Gameplay, scene::kGameplay)->Apply(Configure);
BENCHMARK_CAPTURE(BuildScene, Dogmart, scene::kDogmart)->Apply(Configure);
BENCHMARK_CAPTURE(BuildScene, DogmartNoel, scene::kDogmartNoel)->Apply(Configure);
BENCHMARK_CAPTURE(BuildScene, Delivery, scene::kDelivery)->Apply(Configure);

}  // namespace
}  // namespace pup
