// Fits a scene to the screen's shape: its canvas, its camera, its backgrounds and the place of its photos.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace pup {

class Canvas;

struct ScreenFit {
    static ScreenFit Of(int screenWidth, int screenHeight);

    float canvasMatch;
    std::optional<float> cameraSize;  // none leaves the camera as it is
    float photoWidth;
};

// It must come after the scene's camera in the tree.
class CheckResolution : public Component {
public:
    Ref<Canvas> canvasScaler;
    // Backgrounds drawn for the reference screen, to be stretched over this one.
    std::vector<Ref<Node>> panelSpr;

private:
    void Created() override { Resolution(); }
    void Started() override;

    void Resolution();
    void ChangeScale(Vec2 scale);
};

}  // namespace pup
