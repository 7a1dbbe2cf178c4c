/*
 * Starts the camera at the mart's own position, then lets `cantMove` decide whether the finger may
 * move it. OnOpenDoor either starts the one-time tour, which unlocks at its end, or unlocks at
 * once. The next press turns free into panning, and PanCamera then follows the finger between the
 * aisle's ends. Started must run before the door opens, since the everyday tour returns to the
 * position it sets.
 */
#include "marts/camera_drag.h"

#include "data/data_controller.h"
#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"
#include "frame/loading_panel.h"
#include "frame/popup_manager.h"
#include "frame/scene_names.h"

namespace pup {
namespace {

constexpr Vec2 kZeroCam{0, 0};
constexpr float kEverydayStartX = -15.5f;
constexpr float kEverydayTourX = 0;
constexpr float kNoelStartX = -5;
constexpr float kNoelTourX = 8;
constexpr float kNoelTourEndX = -11;
constexpr float kTourLegSeconds = 1.5f;
constexpr int kNoelTourDue = 0;
constexpr int kNoelToured = 1;

constexpr float kMovingStep = 0.1f;
// A shelf travels with the finger, so even a slow pan would end as a tap on whatever it began on.
constexpr float kTapSlack = 0.3f;

// On a popup, or on something that is no part of the scene, such as a video.
bool PressWasBlocked() {
    // A press on no widget at all counts as free.
    const Widget* widget = Pointer::Get().PressedWidget();
    return widget && (widget->node.GetAbove<PopupManager>() || !widget->node.IsUnder(World::Get().SceneRoot()));
}

}  // namespace

void CameraDrag::OnOpenDoor() {
    using Markers = SaveData::ButtonMenuCheckIndex;
    Markers& markers = Save().buttonMenu;
    if (InScene(scene::kDogmart) && markers.openDogmart == Markers::kOpened) {
        // Marked before the tour runs, so that one cut short is not due again.
        markers.openDogmart = Markers::kToured;
        Start(Tour(kEverydayTourX, posBeginCam.x));
    } else if (InScene(scene::kDogmartNoel) && markers.openNoelDogmart == kNoelTourDue) {
        markers.openNoelDogmart = kNoelToured;
        Start(Tour(kNoelTourX, kNoelTourEndX));
    } else {
        cantMove = kFree;
    }
}

Vec2 CameraDrag::ClampCamera(Vec2 wanted) const {
    const float lowest = mapMinX + camWidth;
    // Keeps half a view inside each end: with ends at -20 and 20 and a half width of 6, x stays
    // within -14 to 14.
    return {wanted.x < lowest ? lowest : std::min(wanted.x, mapMaxX - camWidth), cam->node.WorldPosition().y};
}

void CameraDrag::ResetCamPosToZ() {
    cam->node.SetWorldPosition(kZeroCam);
}

void CameraDrag::Started() {
    cam = Camera::Main();
    mapMinX = claimMinXObj->WorldPosition().x;
    mapMaxX = claimMaxXObj->WorldPosition().x;
    camWidth = View::Main().HalfSize().x;
    posBeginCam = {InScene(scene::kDogmartNoel) ? kNoelStartX : kEverydayStartX, 0};
    cam->node.SetWorldPosition(posBeginCam);
    Cover().node.SetWorldPosition(posBeginCam);
}

void CameraDrag::Update() {
    // The same press goes on to PanCamera below, which needs it to set dragOrigin.
    if (cantMove == kFree && Pointer::Get().WasPressed()) cantMove = kPanning;
    if (cantMove == kPanning && !IsCoverShown()) PanCamera();
}

void CameraDrag::PanCamera() {
    Pointer& pointer = Pointer::Get();
    const Vec2 position = cam->node.WorldPosition();
    if (pointer.WasPressed()) {
        holdsAisle = !PressWasBlocked();
        dragOrigin = pointer.WorldPosition().x;
        xAtPress = position.x;
    } else if (pointer.WasReleased()) {
        isMoving = false;
    }
    if (!pointer.IsHeld() || !holdsAisle) return;

    // Moving the camera brings the pressed world point back under the finger, so between the ends
    // this is the move since the last frame, not the whole drag.
    const float difference = dragOrigin - pointer.WorldPosition().x;
    if (std::abs(difference) > kMovingStep) isMoving = true;
    const Vec2 next = ClampCamera(position + Vec2{difference, 0});
    cam->node.SetWorldPosition(next);
    // Measured from the press: a pan of 0.05 a frame never sets isMoving, yet after seven frames
    // the camera is 0.35 away and the click is dropped.
    if (std::abs(next.x - xAtPress) > kTapSlack) pointer.CancelClick();
}

Routine CameraDrag::Tour(float firstX, float lastX) {
    co_await Animate(*this, cam->node).MoveToX(firstX, kTourLegSeconds).With(Ease::Linear);
    co_await Animate(*this, cam->node).MoveToX(lastX, kTourLegSeconds).With(Ease::Linear);
    cantMove = kFree;
}

}  // namespace pup
