// The gift box of a level-up. Its animation times the rest of the panel: the rewards at its burst, the buttons at
// its end.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace pup {

class LevelUpPanel;
class Skeleton;

class EvenLevelUp : public Component {
public:
    Ref<Skeleton> levelUpSG;
    Ref<LevelUpPanel> levelPanel;
    Ref<Node> ingredientGroup;
    Ref<Node> foodGroup;
    std::vector<Ref<Node>> levelUpObjects;  // shown when the box has opened
    Ref<Node> backMenuButton;

    void ActiveMenuButton() { backMenuButton->Show(); }

private:
    void Created() override;
    void Enabled() override;

    void EventFunc(const std::string& animation, const std::string& event);
    void CompleteFunc(const std::string& animation);
};

}  // namespace pup
