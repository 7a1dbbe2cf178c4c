/*
 * Gathers the child bubbles at creation, then starts or stops them together.
 */
#include "menu/comment_panel.h"

#include "engine/scene/node.h"
#include "menu/comment.h"

namespace pup {

void CommentPanel::Load() {
    commentLst.clear();
    int place = 0;
    for (const auto& child : node.Children()) {
        if (auto* bubble = child->Get<Comment>()) {
            bubble->SetUp(*this, place);
            commentLst.push_back(bubble);
        }
        // Children without a Comment count too, so they leave a longer pause before the next
        // bubble.
        ++place;
    }
}

void CommentPanel::OpenMe() {
    for (const auto& bubble : commentLst) bubble->ActiveMe();
}

void CommentPanel::CloseMe() {
    for (const auto& bubble : commentLst) bubble->DisableMe();
}

}  // namespace pup
