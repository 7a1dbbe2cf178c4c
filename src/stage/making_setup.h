// One cell of the option list. It shows whether its option is locked, for sale, chosen or ordered; a tap applies or
// offers it, and at the tea's two drag steps a press takes a piece out.
#pragma once

#include <optional>

#include "data/content.h"
#include "engine/scene/node.h"

namespace pup {

class Image;
class Text;

class MakingSetup : public Component {
public:
    Ref<Node> container;  // everything; hidden in an empty slot
    Ref<Node> costOverlay;
    Ref<Text> cost;
    Ref<Node> chooseObj;  // the chosen mark
    Ref<Node> lockOverlay;
    Ref<Text> levelUnlock;
    Ref<Node> specialQuest;  // marks what the viewer ordered
    Ref<Image> btnSpr;
    Ref<Image> btnIcon;   // a liquid's flavour
    Ref<Image> btnIcon1;  // the same on a hamburger

    void SetData(std::optional<int> option);
    int Number() const { return num; }
    void LoadState();
    // The tap and the press.
    void ChooseObject();
    void StartDrag();

private:
    void Enabled() override;
    void Disabled() override;

    const content::MaterialTea& Option() const;
    int& IngredientState() const;
    bool IsUsable() const;

    void UpdateArrows() const;
    void OfferToTutorial();
    void UpdateFirstHint() const;
    void DisplayChoose();
    void DisplayFlavour();
    void Apply() const;

    int num = 0;
};

}  // namespace pup
