// The stream around the eating: going live, the viewers' comments and the player's own, and going off the air.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace pup {

class AudienceComment;
class FoodTypeManager;
class InputField;

class LiveShow : public Component {
public:
    static constexpr char kCommentTemplate[] = "Prefabs/Comment";
    // What a viewer gives: after the player's comment, or on the fan's panel.
    static constexpr int kDonation = 500;

    static inline Ref<LiveShow> instance;

    LiveShow() { instance = this; }

    Ref<Node> startLiveBtn;
    Ref<Node> player;     // the dog
    Ref<Node> liveScene;  // what stands around it while it is live
    Ref<Node> liveIMG;    // and what lies over the picture meanwhile
    Ref<Node> takePictureBtn;
    Ref<FoodTypeManager> foodADsEating;  // the bonus dish, once live

    std::vector<std::string> comments;  // terms
    Ref<Node> commentPos;
    Ref<InputField> userComment;
    Ref<Node> commentGrayBTN;  // covers the send button
    bool isComment = false;    // the player's comment waits to be shown
    bool isDonate = false;     // the next comment is a donation

    Signal<> ended;

    bool IsLive() const { return liveScene->IsActive(); }

    // Offers the go-live button, whose press is the next call.
    void StartLive();
    void StartEating();
    // A press on the bonus dish.
    void ClickBento();
    // The send button.
    void UserComment();
    void CallDonate() { isDonate = true; }
    // Goes off the air and offers the photo.
    void DisplayForResult();

private:
    void SetTable();
    void PointAtTheCup();
    void ServeBonusDish();
    void SpawnComment();
    void AudienceChatting();
    void UserCommentReward();

    std::deque<Ref<AudienceComment>> commentSection;  // oldest first
    int commentCount = 0;                             // the player's sends
};

}  // namespace pup
