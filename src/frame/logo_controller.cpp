/*
 * Loops a logo animation for a fixed time while the next scene loads behind it, then lets that
 * scene in. `Started` sets two routines going side by side: `LoadScene` keeps the time and
 * `ChangeBoba` swaps the skin.
 */
#include "frame/logo_controller.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"
#include "frame/music_controller.h"

namespace pup {
namespace {

constexpr float kLogoSeconds = 6;
constexpr float kSkinSeconds = 0.5f;
constexpr int kSkins = 3;

}  // namespace

void LogoController::Started() {
    logoSG->Loop("animation");
    Start(LoadScene());
    LogoAnim();
}

Routine LogoController::LoadScene() {
    Scenes::Get().LoadHeld(sceneName);
    co_await Seconds(kLogoSeconds);
    Sounds().PlayMusic(false, kNoClip);
    Scenes::Get().Release();
    // `ChangeBoba` loops without an end, so it has to be stopped from here.
    StopRoutines();
}

Routine LogoController::ChangeBoba() {
    for (;;) {
        co_await Seconds(kSkinSeconds);
        logoSG->SetSkin(std::to_string(RandomInt(1, kSkins + 1)));
    }
}

}  // namespace pup
