// Base of every popup: its buttons wait for the open state to end, and the close state returns it to the pool.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace pup {

class Animator;
class Button;

class PopupManager : public Component {
public:
    Ref<Animator> popupAnimator;
    std::vector<Ref<Button>> btns;
    std::string nameAnimOpenPopup = "PopUpOpen";
    std::string nameAnimClosePopup = "PopUpClose";

    // The events at the ends of the two states.
    virtual void OnOpenPopupAnimEnvent() { EnableButtons(true); }
    virtual void OnClosePopupAnimEnvent();
    virtual void ClosePopupBtn();

protected:
    void Enabled() override;

    void EnableButtons(bool enable);
};

}  // namespace pup
