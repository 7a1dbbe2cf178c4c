/*
 * Composes the skeleton's skins from three remembered parts: breed and face joined into the name
 * of one body skin, and the clothes as a second skin. A change to one part has `Dress` set the
 * whole again, so the others stay. A sound waits in `indexSoundDog` until the skeleton's next
 * event.
 */
#include "frame/dog_actor.h"

#include "data/data_controller.h"
#include "data/equipped.h"
#include "engine/anim/skeleton.h"
#include "frame/music_controller.h"

namespace pup {

// `face` is set before `WearEquipped` runs, because the `Dress` in there already reads it.
DogActor::DogActor(Skeleton& skeleton) : skeleton(skeleton), face(Equipped(decor::kDogSkin)->nameDefaultSkin) {
    WearEquipped();
    skeleton.event.Connect(*this, &DogActor::EnventFunc);
}

const std::string& DogActor::AnimationOf(int row) {
    return Content().dogAnimGpLst.at(row).nameAnimDog;
}

void DogActor::WearEquipped() {
    nameSkinTemp = Equipped(decor::kDogSkin)->nameElement;
    WearClothes(EquippedClothesSkin());
}

void DogActor::WearBreed(std::string breed) {
    nameSkinTemp = std::move(breed);
    Dress();
}

void DogActor::WearClothes(std::string clothes) {
    skinDogClothName = std::move(clothes);
    Dress();
}

void DogActor::WearFace(const std::string& animation) {
    // An animation's face is its name after a slash: breed `a` and animation `b` make the skin
    // `a/b`.
    face = "/" + animation;
    Dress();
}

void DogActor::WearUsualFace() {
    face = Equipped(decor::kDogSkin)->nameDefaultSkin;
    Dress();
}

void DogActor::Play(const std::string& animation) {
    WearFace(animation);
    skeleton.Play(animation);
}

void DogActor::Loop(const std::string& animation) {
    WearFace(animation);
    skeleton.Loop(animation);
}

void DogActor::Idle(const std::string& animation) {
    WearUsualFace();
    skeleton.Loop(animation);
}

void DogActor::VoiceRow(int row) {
    const int clip = Content().dogAnimGpLst.at(row).indexSoundDog;
    // A row without a clip leaves one that is still waiting.
    if (clip != kNoClip) indexSoundDog = clip;
}

void DogActor::Dress() {
    skeleton.SetSkins({nameSkinTemp + face, skinDogClothName});
}

void DogActor::EnventFunc(const std::string&, const std::string&) {
    // Cleared as it is played, so later events stay silent until `VoiceRow` sets a clip again.
    if (indexSoundDog != kNoClip) Sounds().PlaySoundOther(true, std::exchange(indexSoundDog, kNoClip));
}

}  // namespace pup
