/*
 * Fills the parent with a tiled pattern and hands it to a MovingBackground; with the aspect ratio
 * released, it can stretch to any shape.
 */
#include "scenes/frame/wallpaper.h"

#include "frame/moving_background.h"
#include "scenes/kit/pictures.h"

namespace pup {

void BuildWallpaper(Node& parent) {
    Image& pattern = kit::Picture(parent, {.name = "Wallpaper", .sprite = "cover/wallpaper"});
    pattern.node.Stretch();
    pattern.preserveAspect = false;
    pattern.tiled = true;
    MovingBackground& drift = pattern.node.Add<MovingBackground>();
    drift.background = pattern;
    drift.pos = {-0.15f, -0.15f};
}

}  // namespace pup
