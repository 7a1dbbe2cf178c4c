// The waiting room's chat: its children are bubbles that leave one after another and hop along a path.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace pup {

class Comment;

class CommentPanel : public Component {
public:
    std::vector<Ref<Node>> points;
    std::vector<std::string> comments;  // terms
    float speed = 0.7f;                 // seconds for a hop, and for the rest before the next

    void OpenMe();
    void CloseMe();

private:
    void Created() override { Load(); }
    void Load();

    std::vector<Ref<Comment>> commentLst;
};

}  // namespace pup
