#include "scenes/kit/scaffold.h"

#include "engine/ui/canvas.h"
#include "scenes/kit/layers.h"
#include "scenes/kit/pictures.h"

namespace pup::kit {

SceneParts Scaffold(Node& root) {
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    camera.background = kCream;
    Canvas& canvas = root.AddChild("Canvas").Add<Canvas>();
    canvas.sortingOrder = layer::kSceneUi;
    CheckResolution& fit = camera.node.Add<CheckResolution>();
    fit.canvasScaler = canvas;
    // Now, so that the rest of the scene is built and woken on the canvas and the view that it will have.
    camera.node.Wake();
    return {camera, canvas.node, fit};
}

SpriteRenderer& Background(const SceneParts& scene, Node& parent, std::string sprite) {
    SpriteRenderer& renderer =
        WorldSprite(parent, {.name = "Background", .sprite = std::move(sprite), .order = layer::kBackground});
    scene.fit.panelSpr.push_back(renderer.node);
    return renderer;
}

}  // namespace pup::kit
