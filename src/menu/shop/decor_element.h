// One element in the decorations shop's grid: its preview, and what it takes to have it.
#pragma once

#include <optional>

#include "data/content.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace pup {

class Image;
class Localize;
class Skeleton;
class Text;

class DecorElement : public Component {
public:
    Ref<Node> container;
    // One of these three previews shows.
    Ref<Image> decorIconIMG;
    Ref<Skeleton> spiritSG;
    Ref<Skeleton> clothesSG;

    Ref<Node> adsPanel;
    Ref<Node> moneyPanel;
    Ref<Text> decorMoneyTXT;
    Ref<Node> statePanel;
    Ref<Localize> decorStateTXT;
    Ref<Node> chooseObj;  // the equipped element's frame
    Template moneyPopup;
    std::optional<int> indexOption;  // empty in an empty cell

    void SetUp(std::optional<int> item);
    void ButtonChooseShopElement();

private:
    void Enabled() override;
    void Disabled() override;
    void DisplayPreview(const content::ElementDecorType& element, int decorType);
    void DisplayLook();
};

}  // namespace pup
