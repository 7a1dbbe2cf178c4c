// The camera of both marts. It pans along the aisle with the finger, tours it on the first visit, and keeps the
// mart's input lock.
#pragma once

#include "engine/scene/node.h"

namespace pup {

class Camera;

class CameraDrag : public Component {
public:
    // The values of `cantMove`, in the order a visit goes through them.
    static constexpr int kLocked = 0;  // until the entrance and the tour are over
    static constexpr int kFree = 2;    // buttons act; panning starts with the next press
    static constexpr int kPanning = 3;
    static constexpr int kPaid = 4;

    static inline Ref<CameraDrag> instance;

    // The aisle's ends.
    Ref<Node> claimMinXObj;
    Ref<Node> claimMaxXObj;

    Ref<Camera> cam;
    int cantMove = kLocked;
    bool isMoving = false;  // the running press has swept the aisle along

    // The entrance is over: tours the aisle if that is due, then unlocks.
    void OnOpenDoor();
    Vec2 ClampCamera(Vec2 wanted) const;
    void ResetCamPosToZ();

private:
    void Created() override { instance = this; }
    void Started() override;
    void Update() override;

    void PanCamera();
    Routine Tour(float firstX, float lastX);

    float mapMinX = 0;
    float mapMaxX = 0;
    float camWidth = 0;  // half the view's
    Vec2 posBeginCam{0, 0};
    bool holdsAisle = false;
    float dragOrigin = 0;  // the world x under the press
    float xAtPress = 0;    // the camera's
};

}  // namespace pup
