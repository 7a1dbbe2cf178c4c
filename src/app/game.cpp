/*
 * Builds a stack of settings, storage, window, services, device and engine from the launch
 * options, then passes window events and frames to it. Input goes through Handle, which gives each
 * event to the engine first and then reacts to focus, pause and quit. The services come back into
 * the game by the callbacks of ServiceHost, which use Handle and SetVideoShowing. The flags
 * minimised and videoShowing meet in ApplyPause. For each frame the caller runs
 * HandleWindowEvents, Step and Draw in that order.
 */
#include "app/game.h"

#include "data/content_loader.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/device.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "engine/text/localisation.h"
#include "engine/ui/pointer.h"
#include "frame/delivery_controller.h"
#include "frame/loading_panel.h"
#include "frame/popup_property.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/preferences.h"
#include "platform/services/answer_queue.h"
#include "platform/services/desktop/desktop_services.h"
#include "platform/settings.h"
#include "platform/system_languages.h"
#include "platform/window.h"
#include "scenes/frame/desktop_screens.h"
#include "scenes/register.h"
#include "services/ads_controller.h"
#include "services/my_analytics.h"
#include "services/service_nodes.h"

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

// The callbacks hold a reference to a Game that is still being built, and Handle reaches into its
// floors, so they may run only once the Floors are complete.
desktop::Host ServiceHost(Game& game, const DataFolder& folder, ServiceScreens& screens, bool forPlayer) {
    desktop::Host host{.dataFolder = folder.Path(), .screens = screens};
    // The services' screens are drawn in the game's own window, so the focus comes straight back.
    host.takeFocus = [&game] {
        game.Handle(FocusEvent{false});
        game.Handle(FocusEvent{true});
    };
    host.setPaused = [&game](bool paused) { game.SetVideoShowing(paused); };
    host.eventLogged = [&game](const std::string& name) { game.eventLogged.Emit(name); };
    // The bot leaves the machine's browser and clipboard alone.
    if (!forPlayer) host.openInBrowser = host.copyToClipboard = [](const std::string&) { return true; };
    return host;
}

// The fetch may end while the update check still holds back the scene that brings the cover.
Routine GiveTheCoverItsLook() {
    co_await Until([] { return bool(DeliveryController::instance); });
    Cover().ChangeUIAfterCheckXMas();
}

void ConnectServicesToFrame() {
    AdsController::instanceAds->noVideo.Connect([] { DeliveryController::instance->ShowPopUpMess(kNotAvailable); });
    MyAnalytics& analytics = *MyAnalytics::instanceAnalytics;
    analytics.remoteConfigApplied.Connect([&analytics] { analytics.Start(GiveTheCoverItsLook()); });
}

}  // namespace

// From the ground up; they go in the opposite order.
struct Game::Floors {
    // Members are built in the order of their declaration below, not of this list: serviceScreens,
    // which is not listed, is ready before services takes it, and device finds settings,
    // preferences and services already built.
    Floors(Game& game, const LaunchOptions& options, bool forPlayer, const WallClock& clock)
        : settings(Settings::Load(AssetFolder() / "settings.yaml", options.settings)),
          dataFolder(options.dataFolder),
          preferences(dataFolder.PreferencesPath()),
          window(forPlayer ? Window::Kind::Desktop : Window::Kind::Offscreen, options.screenSize),
          services(settings, ServiceHost(game, dataFolder, serviceScreens, forPlayer)),
          device(settings, clock, preferences, services.All(), dataFolder.Path()),
          engine(EngineOptions(options, forPlayer), preferences) {}

    Settings settings;
    DataFolder dataFolder;
    FolderPreferences preferences;
    Window window;
    DesktopScreens serviceScreens;
    DesktopServices services;
    // These two outlive the engine, whose components use them to their last hook.
    Device device;
    DataParam params;
    Engine engine;
};

Game::Game(const LaunchOptions& options, Audience audience, const WallClock& clock)
    : floors(std::make_unique<Floors>(*this, options, audience == Audience::Player, clock)) {
    ReturnLargeBlocksToSystem();
    if (floors->settings.language != "auto") Localisation::Get().UseLanguage(floors->settings.language);
    floors->engine.frameBegan.Connect([] { Outside().answers.Drain(); });
    BuildServiceNodes(content::Load(AssetFolder()));
    // Follows BuildServiceNodes, since it dereferences the ads and analytics instances.
    ConnectServicesToFrame();
    RegisterScenes();
}

Game::~Game() = default;

void Game::HandleWindowEvents() {
    // Set before polling, so that the events read next already follow the current need for text.
    floors->window.SetTextInput(Pointer::Get().WantsText());
    for (const InputEvent& event : floors->window.PollEvents()) Handle(event);
}

void Game::Handle(const InputEvent& event) {
    floors->engine.Handle(event);
    if (const auto* focus = std::get_if<FocusEvent>(&event)) {
        DataController::ins->OnApplicationFocus(focus->focused);
    } else if (const auto* pause = std::get_if<PauseEvent>(&event)) {
        minimised = pause->paused;
        ApplyPause();
    } else if (std::holds_alternative<QuitEvent>(event)) {
        Quit();
    }
}

void Game::SetVideoShowing(bool showing) {
    videoShowing = showing;
    // Stops the world's time but not the frames: minimised is left as it is, so the loop in main
    // goes on stepping and drawing.
    World::Get().timeScale = showing ? 0 : 1;
    ApplyPause();
}

void Game::Step(float seconds) {
    floors->engine.Step(seconds);
}

void Game::Draw() {
    floors->engine.Draw(floors->window.PictureViewport());
    floors->window.Present();
}

void Game::ApplyPause() {
    // Either cause is enough. When a video ends while the window is minimised, videoShowing is
    // false but minimised is still true, and the pause stays.
    const bool paused = minimised || videoShowing;
    Audio::Get().PauseTune(paused);
    DataController::ins->OnApplicationPause(paused);
}

void Game::Quit() {
    quit = true;
    // Credits what is on its way, as leaving the scene does, so that the live save is the one written.
    if (PopupProperty::popup) PopupProperty::popup->SettleCoins();
    // Goes back through Handle with a focus event, not a quit event, so it does not recurse into
    // Quit. It has to come after the coins are settled and before Flush, which stores what was
    // saved here.
    Handle(FocusEvent{false});
    // In the windowed game this passes out of the main loop to CommandLine::Run, which reports it
    // and gives the failure status.
    if (!floors->preferences.Flush()) throw std::runtime_error("the game could not be saved");
}

}  // namespace pup
