// The player's dog on a skeleton: it wears the equipped breed and clothes, and gives each animation its own face.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pup {

class Skeleton;

// The rows of `dogAnimGpLst` that code asks for by number.
namespace dog_row {
inline constexpr int kChew = 1;
inline constexpr int kDrink = 5;
inline constexpr int kRefreshed = 6;
inline constexpr int kPetted = 17;
inline constexpr int kLickLips = 18;
inline constexpr int kStreamIdle = 19;
inline constexpr int kHungry = 21;
}  // namespace dog_row

class DogActor : public Component {
public:
    static constexpr char kIdle[] = "Idle_normal3.1";
    static constexpr char kOpenMouth[] = "emoji_openMouthToEat";

    // Dresses the skeleton in what is equipped.
    explicit DogActor(Skeleton& skeleton);

    Skeleton& skeleton;

    static const std::string& AnimationOf(int row);

    // These three keep the face and the animation. The shop tries things on with the last two.
    void WearEquipped();
    void WearBreed(std::string breed);
    void WearClothes(std::string clothes);
    // The face that goes with an animation, and the breed's usual one.
    void WearFace(const std::string& animation);
    void WearUsualFace();

    // An animation with its face.
    void Play(const std::string& animation);
    void Loop(const std::string& animation);
    void PlayRow(int row) { Play(AnimationOf(row)); }
    void LoopRow(int row) { Loop(AnimationOf(row)); }
    // Loops with the usual face.
    void Idle(const std::string& animation = kIdle);

    // Plays the row's clip, if it has one, at the dog's next animation event.
    void VoiceRow(int row);

private:
    void Dress();
    void EnventFunc(const std::string& animation, const std::string& event);

    std::string nameSkinTemp;  // the breed
    std::string face;          // the rest of the body skin's name
    std::string skinDogClothName;
    int indexSoundDog = 0;
};

}  // namespace pup
