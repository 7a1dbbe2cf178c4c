// The card of the viewer's order: in the menu's waiting room, as the reminder on the stage, and as the card that pays.
#pragma once

#include <array>
#include <string>

#include "engine/scene/color.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "frame/order_card.h"

namespace pup {

class Image;
class Text;
struct Sprite;

namespace content {
struct GameplayQuest;
}

class GameplayQuest : public OrderCard {
public:
    // For the normal look, then for Christmas.
    template <class T>
    using Looks = std::array<T, 2>;

    Ref<Node> missionDone;  // the stamp, from which the coins start
    Ref<Node> adsHintObj;   // the video mark on the hint button
    Ref<Node> closeButton;  // only a reminder can be closed
    Template hintPopup;
    Ref<Text> viewerName;
    Ref<Text> gpQuest;
    Ref<Text> questCoin;
    Ref<Text> missionNameText;
    Ref<Image> khung;  // the frames of the card, its coins and its text
    Ref<Image> khungCoin;
    Ref<Image> khungChat;
    Ref<Node> decoreForXMas;
    Looks<const Sprite*> khungSp{};
    Looks<const Sprite*> khungCoinSp{};
    Looks<const Sprite*> khungChatSp{};
    Looks<Color> colorForMissionNameTextOutline;
    Looks<Color> colorForMissionCommand;
    Looks<Color> colorCoin;

    static bool IsAdvanceOrder();
    // The current order's wording and reward.
    static const content::GameplayQuest& Entry();

    void DisplayQuest() override;
    // The order is met: from now on its coins are owed, and the card pays them once it has come in.
    void Earn();
    // Stamps the card, pays the order and leaves the screen; `left` runs once the card is back in the pool.
    void ActiveDone(Action left);

    // The hint button and the close button.
    void ActiveHintPopup();
    void CloseGPQuest();

private:
    void Enabled() override;
    void Disabled() override;

    void TakeLook();
    void AfterReward(const Action& left);
    void RewardHint();
    bool IsReminder() const;
    void Leave();

    bool isQuestDone = false;
    int payment = 0;  // what the order has earned
};

}  // namespace pup
