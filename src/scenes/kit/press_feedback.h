// Squashes a button's face while it is held and lets it spring back. It can also grey the face of a disabled button.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace pup {
class Button;
class Image;
}  // namespace pup

namespace pup::kit {

class PressFeedback : public Component {
public:
    PressFeedback(pup::Button& button, Image& face);

    Image& face;

    void GreyWhenDisabled(const Sprite* greySprite);

protected:
    void Update() override;
    void Disabled() override;

private:
    void Squash();
    void SpringBack();

    const pup::Button& button;
    const Sprite* usual = nullptr;
    const Sprite* grey = nullptr;
};

}  // namespace pup::kit
