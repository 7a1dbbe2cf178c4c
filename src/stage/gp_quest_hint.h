// The popup that pictures what the viewer ordered.
#pragma once

#include "frame/popup_manager.h"

namespace pup {

class Image;

class GPQuestHint : public PopupManager {
public:
    // The tea's ingredient, and the dish's.
    Ref<Image> itemImg1;
    Ref<Image> itemImg2;
    Ref<Node> item1;
    Ref<Node> item2;
    Ref<Node> checkDone;  // the tick on the tea's half

private:
    void Enabled() override;

    void DisplayImageHint();
    void ActiveCheck();
};

}  // namespace pup
