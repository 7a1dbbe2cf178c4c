// One ingredient on the panel of a level-up.
#pragma once

#include "data/content.h"
#include "engine/scene/node.h"

namespace pup {

class Image;
class Skeleton;

class DisplayReward : public Component {
public:
    Ref<Image> btnSpr;
    Ref<Image> btnIcon;  // a liquid's flavour
    Ref<Skeleton> elementAnim;

    void SetupReward(const content::RewardType& reward);

private:
    void Enabled() override;

    void SetSp(const content::MaterialTea& option);
    void ActiveReward();
};

}  // namespace pup
