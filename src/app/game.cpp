#include "app/game.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/text/localisation.h"
#include "engine/ui/pointer.h"
#include "frame/popup_property.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/system_languages.h"
#include "platform/window.h"
#include "scenes/register.h"

namespace pup {
namespace {

Engine::Options EngineOptions(const LaunchOptions& options, bool forPlayer) {
    return {.assetFolder = AssetFolder(),
            .screenWidth = options.screenSize.x,
            .screenHeight = options.screenSize.y,
            .seed = options.seed,
            .sound = forPlayer ? Audio::Output::Device : Audio::Output::Silent,
            .systemLanguages = SystemLanguages()};
}

}  // namespace

// From the ground up; they go in the opposite order.
struct Game::Floors {
    Floors(const LaunchOptions& options, bool forPlayer, const WallClock& clock)
        : clock(clock),
          settings(Settings::Load(AssetFolder() / "settings.yaml", options.settings)),
          dataFolder(options.dataFolder),
          preferences(dataFolder.PreferencesPath()),
          window(forPlayer ? Window::Kind::Desktop : Window::Kind::Offscreen, options.screenSize),
          engine(EngineOptions(options, forPlayer), preferences) {}

    const WallClock& clock;
    Settings settings;
    DataFolder dataFolder;
    FolderPreferences preferences;
    Window window;
    Engine engine;
};

Game::Game(const LaunchOptions& options, Audience audience, const WallClock& clock)
    : floors(std::make_unique<Floors>(options, audience == Audience::Player, clock)) {
    if (floors->settings.language != "auto") Localisation::Get().UseLanguage(floors->settings.language);
    RegisterScenes();
}

Game::~Game() = default;

void Game::HandleWindowEvents() {
    floors->window.SetTextInput(Pointer::Get().WantsText());
    for (const InputEvent& event : floors->window.PollEvents()) Handle(event);
}

void Game::Handle(const InputEvent& event) {
    floors->engine.Handle(event);
    if (const auto* pause = std::get_if<PauseEvent>(&event)) {
        minimised = pause->paused;
        Audio::Get().SetPaused(minimised);
    } else if (std::holds_alternative<QuitEvent>(event)) {
        Quit();
    }
}

void Game::Step(float seconds) {
    floors->engine.Step(seconds);
}

void Game::Draw() {
    floors->engine.Draw(floors->window.PictureViewport());
    floors->window.Present();
}

void Game::Quit() {
    quit = true;
    if (PopupProperty::popup) PopupProperty::popup->SettleCoins();
    Handle(FocusEvent{false});
    if (!floors->preferences.Flush()) throw std::runtime_error("the game could not be saved");
}

}  // namespace pup
