// A running engine whose only assets are two sprites, "red" and "green", and whatever a test writes.
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/world.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/temporary_folder.h"

namespace pup {

class EngineFixture : public testing::Test {
protected:
    static constexpr int kFramesPerSecond = 60;

    static Node& Root() { return World::Get().SceneRoot(); }

    void Frame() { engine.Step(1.0f / kFramesPerSecond); }
    void Run(float seconds) {
        // Rounds to whole frames: half a second is 30 frames, and less than half a frame runs
        // none.
        for (long frame = std::lround(seconds * kFramesPerSecond); frame > 0; --frame) Frame();
    }
    void WriteAsset(const std::string& file, std::string_view text) const {
        MakeFolder((assets.Path() / file).parent_path());
        WriteFileSafely(assets.Path() / file, text);
    }

private:
    Engine::Options PrepareAssets() const {
        // The page's picture is never written, so these sprites can be looked up but have nothing
        // to be drawn from.
        WriteAsset("sprites.json", R"({
            "pages": [{"file": "unused.png", "size": [2, 1]}],
            "sprites": {"red": {"page": 0, "texels": [0, 0, 1, 1], "bounds": [0, 0, 1, 1]},
                        "green": {"page": 0, "texels": [1, 0, 1, 1], "bounds": [0, 0, 1, 1]}}})");
        WriteAsset("text/languages.yaml", ReadFile(AssetFolder() / "text/languages.yaml"));
        MakeFolder(assets.Path() / "sound");
        std::filesystem::create_symlink(AssetFolder() / "font.otf", assets.Path() / "font.otf");
        return {.assetFolder = assets.Path()};
    }

    // The order counts: the engine's initialiser calls PrepareAssets, which writes into this
    // folder, so the folder and the preferences must be built before the engine, and they outlive
    // it.
    TemporaryFolder assets;
    MemoryPreferences preferences;
    Engine engine{PrepareAssets(), preferences};
};

}  // namespace pup
