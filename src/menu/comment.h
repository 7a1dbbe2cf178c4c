// One chat bubble of the waiting room.
#pragma once

#include "engine/scene/component.h"

namespace pup {

class CommentPanel;
class TextNeedTranslate;

class Comment : public Component {
public:
    Ref<TextNeedTranslate> comment;
    size_t maxPos = 1;              // how many of the panel's points it visits
    bool disableAfterDone = false;  // it shrinks away after the last

    void SetUp(CommentPanel& owner, int place);
    void ActiveMe();
    void DisableMe();

private:
    Routine Hop();

    Ref<CommentPanel> panel;
    int index = 0;        // its place among the panel's children
    bool moving = false;  // it has arrived somewhere once, and made its sound
};

}  // namespace pup
