// What every scene stands on: a camera, a canvas, and their fit to the screen.
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "frame/check_resolution.h"

namespace pup::kit {

struct SceneParts {
    Camera& camera;
    // At least 690 by 1280 pixels on every screen, on the layer of the scene's UI.
    Node& canvas;
    CheckResolution& fit;
};
SceneParts Scaffold(Node& root);

// A sprite of 720 by 1280 pixels that is stretched to cover the screen. Empty for one that the rules fill in.
SpriteRenderer& Background(const SceneParts& scene, Node& parent, std::string sprite = "");

}  // namespace pup::kit
