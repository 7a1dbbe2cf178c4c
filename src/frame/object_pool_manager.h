// The reward pools, and the flight of coins to a counter. The flight is only for show: its callers credit the coins.
#pragma once

#include <memory>
#include <vector>

#include "frame/object_pooler.h"

namespace pup {

class ObjectPoolManagerHaveScript : public Component {
public:
    static constexpr int kCoinPool = 0;
    static constexpr int kCoinTextPool = 1;
    static constexpr int kEffectPool = 6;

    struct UnitPoolerHaveScript {
        Template unit;
        int amount = 0;  // made up front
    };

    struct Flight {
        int indexResources = kCoinPool;
        Vec2 startPos{0, 0};
        Vec2 scale{1, 1};
        Ref<Text> textDisplayResources;  // the counter
        int amount = 10;
        bool randomPos = true;    // each coin scatters a little first
        float timeDelay = 0.05f;  // and rests there this long
        float speedMove = 0.05f;  // seconds to the world unit
        bool moveOut = false;     // from the counter to `startPos` instead
        Action callback;          // when its last coin has landed, whatever else is flying
    };

    static inline Ref<ObjectPoolManagerHaveScript> Instance;

    // By pool index; an entry without a template leaves that index unused.
    std::vector<UnitPoolerHaveScript> unitPooler;
    std::vector<Ref<ObjectPoolerHaveScript>> listPooler;

    void SpawnResources(Flight flight);
    // Floats "+amount" up from a world position.
    void ShowCoinText(Vec2 world, int amount);
    void ActiveEffectResource(Vec2 world);
    // Hides every unit and ends the flights under way.
    void ClearAllPool();
    static void DisplayTextResources(int indexResources, Text& text);

private:
    void Created() override;

    // How far one flight has come.
    struct Coins {
        int started = 0;
        int landed = 0;
    };

    void Init();
    Routine delaySpawnResources(Flight flight);
    Routine GatherCoin(Flight flight, std::shared_ptr<Coins> coins);
    Routine ScatterCoin(Flight flight, std::shared_ptr<Coins> coins);
    UnitParent& LaunchCoin(const Flight& flight, Vec2 from);
    Routine FlyOn(Ref<Node> coin, Vec2 target, float delay, float secondsPerUnit);
};

}  // namespace pup
