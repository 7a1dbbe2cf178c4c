// Shows the equipped decor in the menu's room and on its dog.
#pragma once

#include "engine/scene/component.h"

namespace pup {

class DogActor;
class Image;
class SpriteRenderer;

class RoomDecor : public Component {
public:
    Ref<DogActor> dog;
    Ref<Image> photoDogImg;
    Ref<SpriteRenderer> backgroundSpr;
    Ref<SpriteRenderer> decorTableImg;
    Ref<SpriteRenderer> decorTableClothImg;
    Ref<SpriteRenderer> decorFoodImg;

    // Everything but the spirit, which looks after itself.
    void GetSavedDecor();
    // What is equipped of one of those categories.
    void Show(int category);
};

}  // namespace pup
