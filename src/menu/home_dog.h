// The dog at home: it idles, shows now and then whether it is hungry, and loves being touched.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pup {

class DogActor;

class HomeDog : public Component {
public:
    enum class Mood { None, Hungry, Content };

    explicit HomeDog(DogActor& actor);

    DogActor& actor;

    // `meal` is the save's `dogStarveIndexAnim`.
    static Mood MoodAt(int hour, int meal);

    // Does nothing while they already come.
    void StartMoods();
    void DogIdleAnimation();
    void TouchingDog();

private:
    void ChangeSkinDogAfterSeconds();
    void ChangeSkinAnimDogWithIndex(int row);
    void CompleteFunc(const std::string& animation);
};

}  // namespace pup
