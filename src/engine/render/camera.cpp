/*
 * Converts between world units and screen pixels, and keeps the enabled cameras in the order they
 * were enabled, the last being the main one.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace pup {
namespace {

std::vector<Ref<Camera>> enabledCameras;

}  // namespace

View View::Main() {
    const Camera* camera = Camera::Main();
    return camera ? View{camera->node.WorldPosition(), camera->orthographicSize, camera->background} : View{};
}

Vec2 View::HalfSize() const {
    return {halfHeight * Screen::Get().Aspect(), halfHeight};
}

float View::ScreenPixelsPerUnit() const {
    // A screen 1280 high with a half height of 6.4 has 100 pixels to the unit.
    return Screen::Get().height / (2 * halfHeight);
}

Vec2 View::ScreenToWorld(Vec2 screen) const {
    return centre + (screen - Screen::Get().Size() / 2.0f) / ScreenPixelsPerUnit();
}

Vec2 View::WorldToScreen(Vec2 world) const {
    return (world - centre) * ScreenPixelsPerUnit() + Screen::Get().Size() / 2.0f;
}

Camera* Camera::Main() {
    return enabledCameras.empty() ? nullptr : enabledCameras.back().Get();
}

void Camera::Enabled() {
    enabledCameras.emplace_back(this);
}

void Camera::Disabled() {
    // When the main camera goes, the one enabled before it takes over.
    std::erase_if(enabledCameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

}  // namespace pup
