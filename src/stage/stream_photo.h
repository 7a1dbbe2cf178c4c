// The photo that ends a stream: the dog's picture, and the foods set out whole again around it.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace pup {

class Image;

class StreamPhoto : public Component {
public:
    static constexpr char kFileName[] = "abcpictest.png";

    Ref<Node> flashObj;  // flashes when it is shown
    Ref<Node> takingPictureLayout;
    Ref<Image> photoDogImg;
    std::vector<Ref<Node>> sitters;  // the dog and its table

    // Lowers the sitters and the foods into the part of the screen that is photographed.
    void Pose();
    // The photo button.
    void TakingPicture();
    void LoadPhotoDogImg();

private:
    Routine CaptureScreenShotAfterFrame();
    Routine ShowLayout();
    void ActiveFood();

    SpritePtr spGallery;
};

}  // namespace pup
