// One bubble of the stream's chat: a viewer's comment, the player's own, or the donation that answers it.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pup {

class Image;
class Localize;
class Text;
struct Sprite;

class AudienceComment : public Component {
public:
    Ref<Node> bubble;  // as wide as what it says
    float bubbleMargins = 0;
    Ref<Text> author;
    Ref<Text> commentText;
    Ref<Localize> commentTerm;
    Ref<Image> icon;
    std::vector<const Sprite*> userImageSpr;
    Ref<Node> userComment;    // marks the player's own
    Ref<Node> donateComment;  // shows in place of the bubble
    Ref<Text> donor;
    Ref<Node> coin;  // where donated coins start

private:
    void Enabled() override;
    void Disabled() override;

    void ShowDonation();
    void ShowPlayersComment();
    void ShowViewersComment();
    void FitText();
    Routine Move();
};

}  // namespace pup
