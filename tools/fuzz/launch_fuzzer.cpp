// A libFuzzer target: takes any bytes as the stored save, and launches the game on it as far as the open menu.
#include <optional>

#include "data/content_loader.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/device.h"
#include "data/save_text.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "fakes/fake_services.h"
#include "frame/loading_panel.h"
#include "frame/scene_names.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/temporary_folder.h"
#include "scenes/register.h"
#include "services/service_nodes.h"

namespace pup {
namespace {

constexpr int kLongestLaunch = 200;  // frames

// The assets are read once, and the world is cleared between launches.
class Launcher {
public:
    void Launch(const std::string& storedText) {
        if (!IsReadable(storedText)) return;
        MemoryPreferences preferences;
        preferences.Set(SaveStore::kKey, storedText);
        FakeServices outside;
        const Device device(settings, clock, preferences, outside.All(), folder.Path());
        const DataParam params;
        BuildServiceNodes(tables);
        RegisterScenes();
        for (int frame = 0; frame == 0 || !InScene(scene::kMenu) || IsCoverShown(); ++frame) {
            if (frame == kLongestLaunch) throw std::logic_error("the menu never opened");
            engine.Step(World::kLongestFrame);
            outside.answers.Drain();
        }
        // Throws when the game has stored something that it cannot read.
        DataController::ins->OnApplicationFocus(false);
        ReadSaveText(preferences.Get(SaveStore::kKey).value(), clock.Now());
        World::Get().Clear();
    }

private:
    // An unreadable text launches a new save, which is the same launch every time.
    bool IsReadable(const std::string& text) const {
        try {
            ReadSaveText(text, clock.Now());
            return true;
        } catch (const SaveTextError&) {
            return false;
        }
    }

    const content::Tables tables = content::Load(AssetFolder());
    const Settings settings{};
    const SettableClock clock{{2026, 3, 2, 10}};
    const TemporaryFolder folder;
    MemoryPreferences language;
    Engine engine{{.assetFolder = AssetFolder()}, language};
};

}  // namespace
}  // namespace pup

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static pup::Launcher launcher;
    launcher.Launch(std::string(data, data + size));
    return 0;
}
