// The drop zone around the cup. What is let go over it rains into the cup, and the step is done once enough has
// fallen through.
#pragma once

#include <string>

#include "data/content.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace pup {

class TextNeedTranslate;

// The sprite of one falling piece of that option.
inline std::string PieceSpriteOf(const content::MaterialTea& option) {
    return "tea/piece/" + option.name;
}

class InteracableZone : public Component {
public:
    Ref<Node> interacSpr;      // the hint of where to drop
    Ref<Node> interactsprite;  // lights up while something is dragged
    Ref<TextNeedTranslate> interTxt;
    int number = 0;  // pearls to a drop
    Template fallingPearl;
    Template fallingTopping;

    // Asks for what the current step needs.
    void ChangeDragTextType();
    // The Again button.
    void ChooseAgain();

    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;

private:
    void DropPearls(const content::MaterialTea& option);
    void DropTopping(const content::MaterialTea& option);
    void Complete();
    void ShowInstruction(bool show);

    int num = 0;  // pearls that have fallen through
};

}  // namespace pup
