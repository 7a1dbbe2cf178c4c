/*
 * Opens the dog's mouth when tagged food enters the trigger and lets the dog idle again when a
 * drink leaves it, but does neither while the dog is eating, so the eating animation is not cut
 * off.
 */
#include "stage/waiting_for_food.h"

#include "data/data_param.h"
#include "engine/physics/collider.h"
#include "frame/dog_actor.h"
#include "stage/player_streaming.h"

namespace pup {

using Tags = DataParam::StringData;

void WaitingForFood::TriggerEntered(Collider& other) {
    const bool tempts =
        other.HasTag(Tags::DRINK_TAG) || other.HasTag(Tags::HAMBURGER_TAG) || other.HasTag(Tags::CREAMCAKE_TAG);
    if (tempts && !PlayerStreaming::pstream->IsEating()) dog->Loop(DogActor::kOpenMouth);
}

void WaitingForFood::TriggerExited(Collider& other) {
    if (other.HasTag(Tags::DRINK_TAG) && !PlayerStreaming::pstream->IsEating()) dog->Idle();
}

}  // namespace pup
