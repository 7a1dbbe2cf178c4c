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
    // Each video watched for a comment brings that comment and then a donation, however close the sends and however
    // soon the stream ends.
    std::deque<std::string> paidComments;  // to be shown, as they were sent
    int donationsDue = 0;                  // each comes after its comment

    Signal<> over;   // the last item is finished, and what the stream brings is won
    Signal<> ended;  // off the air

    bool IsLive() const { return liveScene->IsActive(); }

    // Offers the go-live button, whose press is the next call.
    void StartLive();
    void StartEating();
    // A press on the bonus dish.
    void ClickBento();
    // The send button.
    void UserComment();
    // The player's comment has been shown: its donation comes next.
    void CallDonate() { ++donationsDue; }
    // The dog has finished the last item.
    void Finish();
    // Goes off the air and offers the photo, once the chat has shown all that the player paid for.
    void DisplayForResult();

private:
    void SetTable();
    void PointAtTheCup();
    void ServeBonusDish();
    void SpawnComment();
    void AudienceChatting();
    void UserCommentReward();
    bool HasPaidToShow() const;

    std::deque<Ref<AudienceComment>> commentSection;  // oldest first
    int commentCount = 0;                             // the player's sends
    bool isOffAirDue = false;                         // once what the player paid for has been shown
};

}  // namespace pup
