// The preparation of a cake's batter before it is decorated. One button leads through every entry of the cake's stages:
// it lies on the next ingredient, or on the bowl while that waits for an action.
#pragma once

#include <string>
#include <vector>

#include "data/content.h"
#include "engine/scene/node.h"

namespace pup {

class Image;
class LayoutGroup;
class Localize;
class SizeFitter;
class Skeleton;

class CakeBowl : public Component {
public:
    Ref<Node> bakerObject;  // the bowl's group
    Ref<Skeleton> bowSA;
    Ref<Node> cakePrepare;      // the panel of ingredients
    Ref<Localize> instruction;  // takes the term "dish_bowl_" and the stage's index
    Ref<LayoutGroup> horizontal;
    Ref<SizeFitter> contentSizeFilter;
    std::vector<Ref<Image>> stepButton;  // the ingredients of the current stage
    Ref<Node> prepareCakeBTN;
    Ref<Node> actionHolder;  // its parent while it lies on the bowl
    Ref<Node> donePrepareBTN;

    // Shows the bowl in place of the cake.
    void Begin();
    // The prepare button.
    void CakeStep();
    // The done-preparing button: on to the cake's decoration.
    void DonePrepare();

private:
    void Started() override;

    const std::vector<content::StepFunc>& Entries() const;
    void LayOutIngredients();
    Routine Delay();
    void OfferEntry();
    Routine AddIngredient();
    void PlayEntry();
    void BowCompleteFunc(const std::string& animation);

    size_t stepCount = 0;     // the stage
    size_t smallStep = 0;     // the entry of that stage
    bool animlooing = false;  // a loop waits for the press
};

}  // namespace pup
