#include "stage/tea_cup.h"

#include "data/data_controller.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/scene/pool.h"
#include "stage/tea_step.h"

namespace pup {
namespace {

constexpr float kDregs = 0.2f;  // how far under the floor the last of the liquid sinks

}  // namespace

void TeaCup::TakeShape(int cup) {
    const content::TeaPart& parts = Content().teaPart;
    pos = cup;
    if (postObject) ReturnToPool(*postObject);
    postObject = Spawn(kCupTemplates + Content().steps[tea_step::kCup].mats.at(cup).name, *labelHolder);
    maskEffectTrans->position = {0, parts.effectWaterTransforms.at(cup)};
    cupMask->sprite = FindSprite(parts.cupMasks.at(cup));
    cupMask->node.position = {0, parts.cupMaskTransforms.at(cup)};
}

const content::Water& TeaCup::Levels() const {
    return Content().steps[tea_step::kCup].mats.at(pos).water.at(0);
}

void TeaCup::Drain(float depth) {
    cover->position.y -= depth;
    // Set free, the topping sinks onto the pearls rather than being carried through them.
    if (topping && topping->Parent() != postObject.Get()) topping->SetParentInPlace(*postObject);
    risingToppingCollider->position.y -= depth;
}

bool TeaCup::IsEmpty() const {
    return cover->position.y <= Levels().startMask - kDregs;
}

Tween TeaCup::Refill(float seconds) {
    return Animate(*this, *cover).SlideToY(Levels().endMask, seconds);
}

}  // namespace pup
