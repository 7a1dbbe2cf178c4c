/*
 * Covers the screen, swaps the scene behind the cover and uncovers it again. `OpenMe` starts a
 * held load of the named scene and plays the closing animation, whose end event runs
 * `EventEndMaskIn`; that starts `DelayMaskOut`, which releases the scene, waits and plays the
 * opening, and `EventEndMaskOut` tidies up. `CreateMe` joins this path at `DelayMaskOut`, without
 * a closing. `nameNextScene` links the steps: while it is empty, nothing is loaded or released.
 */
#include "frame/loading_panel.h"

#include "data/data_param.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/random.h"
#include "frame/delivery_controller.h"
#include "frame/music_controller.h"
#include "frame/scene_controller.h"
#include "frame/scene_names.h"

namespace pup {
namespace {

constexpr float kLaunchPictureSeconds = 5;
constexpr float kSettleSeconds = 1;  // from the new scene's release to the opening

constexpr char kBackgroundCycle[] = "RandomBGLogoAnim";
constexpr float kBackgroundSkinSeconds = 0.5f;
constexpr int kNormalBackgroundSkins = 4;
constexpr char kChristmasBackgroundSkin[] = "5";

// Without an active scene controller the notice is dropped.
void TellScene(void (SceneController::*notice)()) {
    if (SceneController::active) (*SceneController::active.*notice)();
}

}  // namespace

void LoadingPanel::OpenMe(std::string sceneName, Action afterOpening) {
    // An active node means that a change is under way; the new request is dropped together with
    // its callback.
    if (node.IsActive()) return;
    BG->Show();
    BGLogo->Hide();
    actionAfterMaskOut = std::move(afterOpening);
    node.SetWorldPosition({0, 0});
    nameNextScene = std::move(sceneName);
    Mask->Show();
    // The held load runs while the mask closes, so the two waits overlap.
    if (!nameNextScene.empty()) Scenes::Get().LoadHeld(nameNextScene);
    node.Show();
    FitBackgrounds();
    for (const auto& dog : animDog) dog->node.Hide();
    RandomPick(animDog)->node.Show();
    anim->Play("MaskIn");
    if (!nameNextScene.empty()) TellScene(&SceneController::Leaving);
}

void LoadingPanel::CreateMe() {
    randomLogo = 1;
    FitBackgrounds();
    nameNextScene = scene::kMenu;
    Scenes::Get().LoadHeld(nameNextScene);
    Start(DelayMaskOut());
}

void LoadingPanel::ChangeUIAfterCheckXMas() {
    const bool xmas = DataParam::Get().remote.xmas;
    Sounds().PlayMusic(true, xmas ? music::kChristmasHome : music::kHome);
    // The flag serves as the index: false takes entry 0, true takes entry 1, so each list needs
    // both.
    chanchoSP->sprite = chanchospLst.at(xmas);
    BGLogoSP->sprite = bgLogospLst.at(xmas);
    Logo->sprite = logoLst.at(xmas);
    for (const auto& dog : animDog) dog->SetSkin(xmas ? "2" : "1");
    if (xmas) {
        animBGLogo->SetSkin(kChristmasBackgroundSkin);
    } else {
        CallEvery(kBackgroundCycle, 0, kBackgroundSkinSeconds, [this] { RandomBGLogoAnim(); });
    }
}

void LoadingPanel::EventEndMaskIn() {
    DeliveryController::instance->ChangeScene();
    Start(DelayMaskOut());
    TellScene(&SceneController::CoverClosed);
}

void LoadingPanel::EventEndMaskOut() {
    // Taken out first and run last: by then the node is inactive, so the callback may itself call
    // `OpenMe` and store a new one.
    const Action afterOpening = std::exchange(actionAfterMaskOut, {});
    node.Hide();
    Mask->Hide();
    CancelCall(kBackgroundCycle);
    TellScene(&SceneController::CoverOpened);
    if (afterOpening) afterOpening();
}

void LoadingPanel::FitBackgrounds() {
    // Each axis is fitted by itself: a 10 by 20 view over a 5 by 5 sprite gives the scale 2 by 4.
    const Vec2 scale = 2.0f * View::Main().HalfSize() / BGSP->sprite->WorldSize();
    BGSP->node.scale = scale;
    BGLogoSP->node.scale = scale;
}

void LoadingPanel::RandomBGLogoAnim() {
    // Steps 1, 2, 3, 4 and back to 1, since 4 % 4 + 1 = 1.
    randomLogo = randomLogo % kNormalBackgroundSkins + 1;
    animBGLogo->SetSkin(std::to_string(randomLogo));
}

Routine LoadingPanel::DelayMaskOut() {
    // Only the launch keeps its picture up this long; other changes go straight on.
    if (InScene(scene::kLogo)) co_await Seconds(kLaunchPictureSeconds);
    if (!nameNextScene.empty()) Scenes::Get().Release();
    node.SetWorldPosition({0, 0});
    co_await Seconds(kSettleSeconds);
    anim->Play("MaskOut");
    TellScene(&SceneController::CoverOpening);
}

LoadingPanel& Cover() {
    return *DeliveryController::instance->loadingPanel;
}

bool IsCoverShown() {
    return DeliveryController::instance && Cover().node.IsActive();
}

}  // namespace pup
