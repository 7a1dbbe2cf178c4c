// The controller's pointer: what a press picks up, how it is carried, and where it goes when let go.
#include "data/data_controller.h"
#include "data/data_param.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer.h"
#include "frame/popup_property.h"
#include "stage/dish_making.h"
#include "stage/eating_mask_piece.h"
#include "stage/eating_pizza.h"
#include "stage/game_controller.h"
#include "stage/live_show.h"
#include "stage/pizza_oven.h"
#include "stage/player_streaming.h"
#include "stage/tea_making.h"
#include "stage/tea_shaking.h"

namespace pup {
namespace {

using Tag = DataParam::StringData;

// The hint counter after the stream's first press. The next press ends the tutorial.
constexpr int kLastHint = 18;

}  // namespace

void GameController::Update() {
    // While this flag is set, neither shaking nor the pointer is handled, and feeding pauses too.
    if (DataParam::Get().isTutoring) return;
    if (IsMakingTea()) tea->shaking->Shaking();
    if (gpSate == GamePlayState::mukkbang) UpdateStream();
}

void GameController::UpdateStream() {
    if (Pointer::Get().WasPressed()) {
        // Leaves before the hint, the pick-up and this frame's feeding, so a press on a popup
        // doesn't reach the food behind it.
        if (PopupProperty::popup->isPopupOpening) return;
        if (IsTutorialRunning()) AdvanceStreamHint();
        RaycastToObject();
    } else if (Pointer::Get().WasReleased()) {
        isActionForLiveStream = LiveAction::Idle;
        LetGo();
        // Cleared only now, as LetGo needs to know what was held. CarriedNode then finds nothing,
        // so the food just put back isn't pulled to the pointer.
        typeDragForEat = Carried::Nothing;
    }
    if (Node* carried = CarriedNode()) DataController::MoveObject(*carried);
    FeedDog();
}

void GameController::AdvanceStreamHint() {
    // The exchange tests the old value while storing the new: a counter of 17 becomes 18 and
    // returns, and the next press finds 18 and goes on.
    if (std::exchange(DataParam::Get().activeShowHint, kLastHint) != kLastHint) return;
    TakeHintDown();
    EndTutorial();
}

void GameController::RaycastToObject() {
    const Collider* hit = Pointer::Get().ColliderUnder();
    if (!hit || nextBtn->IsActive()) return;
    if (hit->HasTag(Tag::TEA_TAG) || hit->HasTag(Tag::FALL_TAG)) {
        TakeCup();
    } else if (hit->HasTag(Tag::HAMBURGER_TAG)) {
        PickUp(Carried::Hamburger, *food);
    } else if (hit->HasTag(Tag::BENTO_TAG)) {
        LiveShow::instance->ClickBento();
    } else if (hit->HasTag(Tag::ICREAM_TAG)) {
        PickUp(Carried::IceCream, *food);
    } else if (hit->HasTag(Tag::CREAMCAKE_TAG)) {
        PickUpPiece(Carried::CakeSlice, *pizzaScript);
    } else if (hit->HasTag(Tag::PIZZA_TAG)) {
        PickUpPiece(Carried::PizzaSlice, *pizzaScript);
    } else if (hit->HasTag(Tag::BINGSU_TAG)) {
        PickUpPiece(Carried::Spoon, *maskPieceFood);
    } else if (hit->HasTag(PizzaOven::kButtonTag)) {
        dish->oven->StartBakingPizza();
    }
}

void GameController::TakeCup() {
    // In the making the cup is only marked as held: it isn't lifted, and UpdateStream, which would
    // move it and put it back, doesn't run.
    if (IsMakingTea()) {
        typeDragForEat = Carried::Cup;
        tea->shaking->PLayingSoundShaking();
    } else if (!doneDrinking) {
        PickUp(Carried::Cup, *bobaTea);
    }
}

void GameController::PickUp(Carried what, Node& whole) {
    typeDragForEat = what;
    // Needs one matching drop by kLift, from PutBack or from DoneEat.
    ChangeLayerRender(whole, kLift);
}

void GameController::PickUpPiece(Carried what, FoodTypeManager& from) {
    typeDragForEat = what;
    from.ClickOnCake();
}

void GameController::PutBack(Node& whole, Place place) {
    ChangeLayerRender(whole, -kLift);
    Put(whole, place);
}

// A food taken whole goes back to its place and layer; a piece is handled by its own food. If a
// bite or the end of the food has already cleared the hold, nothing happens, and the layer isn't
// lowered twice.
void GameController::LetGo() {
    switch (typeDragForEat) {
        case Carried::Cup: PutBack(*bobaTea, place::kTeaOnStream); break;
        case Carried::BonusPiece: LiveShow::instance->foodADsEating->ReleasePeace(); break;
        case Carried::Hamburger:
        case Carried::IceCream: PutBack(*food, place::kDishOnStream); break;
        case Carried::CakeSlice:
        case Carried::PizzaSlice: pizzaScript->ReleasePeace(); break;
        case Carried::Spoon: maskPieceFood->ReleasePeace(); break;
        default: break;
    }
}

Node* GameController::CarriedNode() const {
    switch (typeDragForEat) {
        case Carried::Cup: return bobaTea.Get();
        case Carried::BonusPiece: return &LiveShow::instance->foodADsEating->thisPeace->node;
        case Carried::Hamburger:
        case Carried::IceCream: return food.Get();
        case Carried::CakeSlice:
        case Carried::PizzaSlice: return &pizzaScript->GetPieceEating();
        case Carried::Spoon: return &maskPieceFood->thisPeace->node;
        default: return nullptr;
    }
}

void GameController::FeedDog() {
    if (isActionForLiveStream == LiveAction::Drinking) {
        PlayerStreaming::pstream->MaskDrinking();
    } else if (isActionForLiveStream == LiveAction::Biting) {
        // With 0.25 s left and frames of 0.1 s, the third frame gets to -0.05 and bites. Nothing
        // here refills the timer, so EatAgain is called each frame until it is raised above zero.
        timeActionForLiveStream -= DeltaTime();
        if (timeActionForLiveStream <= 0) PlayerStreaming::pstream->EatAgain();
    }
}

// Expects the cup to be lifted still. Clearing the hold means the coming release finds nothing to
// put back, so the cup is lowered just once, and doneDrinking keeps TakeCup from lifting it again
// on stream.
void GameController::DoneDrinking() {
    doneDrinking = true;
    typeDragForEat = Carried::Nothing;
    isActionForLiveStream = LiveAction::Idle;
    PutBack(*bobaTea, place::kTeaOnStream);
}

void GameController::DoneEat() {
    isActionForLiveStream = LiveAction::Idle;
    typeDragForEat = Carried::Nothing;
    food->Hide();
    // Undoes PickUp's lift although the food is hidden, since the cleared hold keeps LetGo from
    // doing it.
    ChangeLayerRender(*food, -kLift);
}

}  // namespace pup
