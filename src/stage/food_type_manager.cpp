/*
 * Holds the steps shared by foods that are eaten in pieces. Picking up shows the piece; a drop and
 * a bite both hide it and send it back to the food, and the bite also raises eatCount. DoneEating
 * closes the food and reports to the stream.
 */
#include "stage/food_type_manager.h"

#include "data/data_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/asset_error.h"
#include "platform/log.h"
#include "stage/game_controller.h"
#include "stage/player_streaming.h"

namespace pup {
namespace {

// Gives the index of the first row with that animation, and throws if there is none, so a caller
// never gets a row that doesn't exist.
int RowNamed(std::string_view animation) {
    const auto& rows = Content().dogAnimGpLst;
    const auto row = std::ranges::find(rows, animation, &content::AnimAndSoundDog::nameAnimDog);
    if (row == rows.end()) throw AssetError("content/dog.yaml", "there is no row " + std::string(animation));
    return static_cast<int>(row - rows.begin());
}

}  // namespace

FoodRows FoodRowsNamed(std::string_view bite, std::string_view reaction, std::string_view otherReaction) {
    return {RowNamed(bite), RowNamed(reaction), RowNamed(otherReaction)};
}

void FoodTypeManager::Started() {
    food->completed.Connect(*this, &FoodTypeManager::CompleteFunc);
    if (!adsOb) return;
    DeActiveADsOb();
    PlayerStreaming::pstream->ExpectBonusDish();
}

void FoodTypeManager::ClickOnCake() {
    thisPeace->node.Show();
    isEating = false;
}

void FoodTypeManager::ReleasePeace() {
    PutPieceAway();
}

void FoodTypeManager::Eating() {
    PutPieceAway();
    ++eatCount;
    isEating = true;
    LogDiagnostic("bite {} of {}", eatCount, node.name);
}

void FoodTypeManager::PutPieceAway() {
    thisPeace->node.Hide();
    thisPeace->node.SetWorldPosition(node.WorldPosition());
    // With nothing held, the controller stops moving the piece, and a later release has nothing to
    // put back.
    Controller().typeDragForEat = Carried::Nothing;
}

void FoodTypeManager::DoneEating() {
    foodCollider2D->SetEnabled(false);
    PlayerStreaming::pstream->ActiveFanDonatePanel();
    PlayerStreaming::pstream->CheckDoneAll();
}

void FoodTypeManager::DeActiveADsOb() {
    if (adsOb) adsOb->Hide();
}

void FoodTypeManager::DefaultFoodSkin() {
    // foodSkin is indexed by bites taken, so entry 0 is the whole food; an empty list makes at()
    // throw.
    ShowBites(0);
}

void FoodTypeManager::GetSkin(const std::string& name) {
    food->SetSkin(foodName + name);
    food->node.Show();
}

void FoodTypeManager::ActiveStickerDoneFood() {
    if (stickerDoneFood) stickerDoneFood->Show();
}

void FoodTypeManager::DeActiveStickerDoneFood() {
    if (stickerDoneFood) stickerDoneFood->Hide();
}

}  // namespace pup
