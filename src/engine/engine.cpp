/*
 * Holds the systems in one struct and advances them in a fixed order. Step first finishes the
 * previous frame, whose drawing came after the last Step, and switches scene if one is due. It
 * then runs input, physics, scheduled calls, updates, tweens and animations in turn, and arranges
 * the layouts last, so that Draw sees their results. Handle only queues an event; the pointer
 * dispatches it in the next Step.
 */
#include "engine/engine.h"

#include "engine/anim/animations.h"
#include "engine/anim/rigs.h"
#include "engine/anim/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprites.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/text/localisation.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace pup {

struct Engine::Systems {
    Systems(const Options& options, Preferences& preferences)
        : random(options.seed),
          screen(options.screenWidth, options.screenHeight),
          sprites(options.assetFolder),
          rigs(options.assetFolder),
          font(options.assetFolder / "font.otf"),
          localisation(options.assetFolder / "text", preferences, options.systemLanguages),
          audio(options.assetFolder / "sound", options.sound) {}

    Random random;
    Screen screen;
    Sprites sprites;
    Rigs rigs;
    Font font;
    Localisation localisation;
    Audio audio;
    Renderer renderer;
    Pointer pointer;
    Layouts layouts;
    Physics physics;
    Tweens tweens;
    Animations animations;
    Templates templates;
    Scenes scenes;
    // Last, and so the first to go: its nodes' `Disabled` hooks use the rest.
    World world;
};

Engine::Engine(const Options& options, Preferences& preferences)
    : systems(std::make_unique<Systems>(options, preferences)) {
    systems->scenes.loaded.Connect([] { Renderer::Get().Preload(World::Get().Root()); });
}

// Defaulted here, where Systems is a complete type, because the unique_ptr has to delete it.
Engine::~Engine() = default;

void Engine::Handle(const InputEvent& event) {
    systems->pointer.Queue(event);
}

void Engine::Step(float seconds) {
    World& world = systems->world;
    world.scheduler.ResumeRoutines(Moment::AfterDrawing);
    world.EndFrame();
    // Between EndFrame and BeginFrame, so that a scene is not exchanged halfway through the
    // updates.
    systems->scenes.ActivateDueScene();

    world.BeginFrame(seconds);
    world.StartComponents();
    frameBegan.Emit();
    systems->pointer.Dispatch();
    systems->physics.Advance(world.DeltaTime());
    // With a delta of 0, Advance returns at once, so routines that wait for physics go on waiting.
    if (world.DeltaTime() > 0) world.scheduler.ResumeRoutines(Moment::AfterPhysics);
    world.scheduler.RunCalls();
    // The handlers and calls above may have added components, which have to start before their
    // first update.
    world.StartComponents();
    world.UpdateComponents();
    systems->tweens.Step();
    world.scheduler.ResumeRoutines(Moment::AfterUpdate);
    systems->animations.Step();
    // Nothing is drawn before it has started.
    world.StartComponents();
    systems->layouts.ArrangeAll();
}

void Engine::Draw(const Viewport& viewport) {
    systems->renderer.Draw(viewport);
}

}  // namespace pup
