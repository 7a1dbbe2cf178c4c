/*
 * Turns a drag let go over the cup into falling pieces, and ends the step once enough of them
 * arrive. TriggerExited handles the dragged object and spawns the pieces, while TriggerEntered
 * handles those pieces as they fall in. Complete then swaps the instruction and the option list
 * for the Next and Again buttons, and ChooseAgain reverses that and empties the cup of the step's
 * pieces. Both set the pearl count `num` back to zero.
 */
#include "stage/interacable_zone.h"

#include "data/data_param.h"
#include "engine/physics/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "frame/music_controller.h"
#include "frame/text_need_translate.h"
#include "stage/drag.h"
#include "stage/game_controller.h"
#include "stage/spawn_button.h"
#include "stage/tea_cup.h"
#include "stage/tea_step.h"
#include "stage/tutorial_gp_manager.h"

namespace pup {
namespace {

using Tag = DataParam::StringData;

constexpr int kEnoughPearls = 12;
constexpr float kPearlSpread = 0.75f;
constexpr float kToppingSpread = 0.5f;
constexpr float kLowestDrop = 3.5f;
constexpr float kHighestDrop = 4.5f;
constexpr float kListLeavesSeconds = 0.3f;
constexpr float kListReturnsSeconds = 0.2f;

bool IsPearlStep() {
    return Controller().currentStep == tea_step::kPearls;
}

Node& DropPiece(const Template& piece, const content::MaterialTea& option, float spread) {
    Node& dropped = Spawn(piece, *Controller().cup->postObject);
    dropped.Get<SpriteRenderer>()->sprite = FindSprite(PieceSpriteOf(option));
    // Over the cup, also while that is still sliding in.
    dropped.position = {RandomFloat(-spread, spread), RandomFloat(kLowestDrop, kHighestDrop)};
    return dropped;
}

void RemoveTopping() {
    // The cup's reference is cleared before the node goes to the pool, so the cup never points at
    // a pooled node. Without a topping nothing happens.
    if (const Ref<Node> topping = std::exchange(Controller().cup->topping, nullptr)) ReturnToPool(*topping);
}

void RemovePearls() {
    auto& pearls = Controller().cup->bobas;
    for (; !pearls.empty(); pearls.pop_back()) ReturnToPool(*pearls.back());
}

}  // namespace

void InteracableZone::ChangeDragTextType() {
    interTxt->localize->SetTerm(IsPearlStep() ? "dragboba" : "dragtop");
    ShowInstruction(true);
}

void InteracableZone::ShowInstruction(bool show) {
    interTxt->node.SetActive(show);
    interacSpr->SetActive(show);
}

void InteracableZone::TriggerExited(Collider& other) {
    Drag* dragged = other.node.Get<Drag>();
    // Leaving the zone counts as a drop only if the object has gone inactive, as when it is let go
    // there. One that is carried out while still active is ignored.
    if (!dragged || other.isTrigger || other.node.IsActiveInHierarchy()) return;
    if (other.HasTag(Tag::BOBA_TAG)) DropPearls(dragged->Deliver());
    if (other.HasTag(Tag::TOPPING_TAG)) DropTopping(dragged->Deliver());
}

void InteracableZone::DropPearls(const content::MaterialTea& option) {
    // With `number` at 5, two drops give 10 pearls and the third brings the count past the 12 that
    // are needed.
    for (int pearl = 0; pearl < number; ++pearl) {
        Controller().cup->bobas.emplace_back(DropPiece(fallingPearl, option, kPearlSpread));
    }
}

void InteracableZone::DropTopping(const content::MaterialTea& option) {
    // The earlier topping goes first, so the cup holds one at most.
    RemoveTopping();
    Controller().againBtn->Show();
    Node& topping = DropPiece(fallingTopping, option, kToppingSpread);
    // Needs the sprite that DropPiece has just set, because the collider takes its outline from
    // it.
    topping.Get<PolygonCollider>()->ShapeLike(*topping.Get<SpriteRenderer>()->sprite);
    Controller().cup->topping = topping;
}

void InteracableZone::TriggerEntered(Collider& other) {
    const GameController& controller = Controller();
    if (!other.HasTag(Tag::FALL_TAG) || controller.isButton) return;
    // The twelfth pearl to enter completes the pearl step. At a topping step only the cup's
    // current topping counts, so a piece that has been replaced cannot finish the step.
    if (IsPearlStep() ? ++num >= kEnoughPearls : &other.node == controller.cup->topping.Get()) Complete();
}

void InteracableZone::Complete() {
    GameController& controller = Controller();
    ShowInstruction(false);
    num = 0;
    controller.nextBtn->Show();
    controller.againBtn->Show();
    controller.options->SlideOut(kListLeavesSeconds);
}

void InteracableZone::ChooseAgain() {
    if (DataParam::Get().isTutoring) return;
    GameController& controller = Controller();
    Sounds().SoundClickButton(button::kClose);
    if (GameController::IsTutorialRunning()) controller.tutoGP->DeActiveTut();
    ShowInstruction(true);
    // Pearls counted before the restart must not count towards the new choice.
    num = 0;
    controller.options->Open(kListReturnsSeconds);
    controller.nextBtn->Hide();
    controller.againBtn->Hide();
    IsPearlStep() ? RemovePearls() : RemoveTopping();
}

}  // namespace pup
