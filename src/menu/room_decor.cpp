/*
 * Puts the sprites of the equipped elements on the parts of the room, one category at a time.
 * GetSavedDecor runs Show for a whole set of categories, while Show alone is enough after a single
 * change of equipment.
 */
#include "menu/room_decor.h"

#include "data/equipped.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "frame/dog_actor.h"

namespace pup {

void RoomDecor::GetSavedDecor() {
    // Clothes are missing here because the dog skin's case falls through to the same WearEquipped
    // call.
    for (int category : {decor::kDogSkin, decor::kBackground, decor::kTable, decor::kPlate}) Show(category);
}

void RoomDecor::Show(int category) {
    const content::ElementDecorType* element = Equipped(category);
    switch (category) {
        case decor::kDogSkin:
            photoDogImg->sprite = FindSprite(element->elementSprite);
            photoDogImg->SetNativeSize();
            [[fallthrough]];
        case decor::kClothes: dog->WearEquipped(); break;
        case decor::kBackground: backgroundSpr->sprite = FindSprite(element->elementSprite); break;
        case decor::kTable: {
            decorTableImg->sprite = FindSprite(element->elementSprite);
            const bool hasCloth = !element->elementTableCloth.empty();
            // Without a cloth the old sprite stays, but its node is hidden, so it does not appear
            // on the new table.
            if (hasCloth) decorTableClothImg->sprite = FindSprite(element->elementTableCloth);
            decorTableClothImg->node.SetActive(hasCloth);
            break;
        }
        case decor::kPlate: decorFoodImg->sprite = FindSprite(element->elementSprite); break;
        default: break;  // The spirit is not shown in the room.
    }
}

}  // namespace pup
