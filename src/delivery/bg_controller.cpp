/*
 * Dresses the scene once at its start from the decor carried over from the menu scene.
 */
#include "delivery/bg_controller.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "frame/delivery_controller.h"

namespace pup {

void BGController::Started() {
    const auto& decor = DeliveryController::instance->getDataAllDecoreFromMenuScene;
    spBg->sprite = FindSprite(decor.currentBG);
    const bool decorated = decor.currentDecoreTable != 0;
    if (decorated) spTableDecore->sprite = tableDecoreSp.at(decor.currentDecoreTable);
    spTableDecore->node.SetActive(decorated);
    spTable->sprite = FindSprite(decor.currentTable);
    // The size of the view in pixels over that of the sprite, so the sprite must be set first. A
    // 1000-pixel view over a 500-pixel sprite gives 2.
    spBg->node.scale = 2.0f * View::Main().HalfSize() * kPixelsPerUnit / spBg->sprite->Size();
}

}  // namespace pup
