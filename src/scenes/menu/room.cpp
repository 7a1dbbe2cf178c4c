/*
 * Builds the menu's room in world space: background, table with the dog and its food, and the air
 * where the spirit floats. Each part is created as a node, given its component, and then stored in
 * the fields of RoomDecor, SpiritProperty, HomeDog's owner or the menu, which act on it
 * afterwards. BuildRoom runs the steps and returns the nodes that the shop and the waiting room
 * later move, fade or put away. The hub's emoji node must already exist, as it is only
 * repositioned here.
 */
#include "scenes/menu/room.h"

#include "engine/ui/canvas.h"
#include "frame/dog_actor.h"
#include "menu/home_dog.h"
#include "menu/room_decor.h"
#include "menu/spirit_property.h"

namespace pup::menu {
namespace {

constexpr Vec2 kTableEdge{0, -2.5f};

void BuildDog(const Frame& frame, Node& table, RoomDecor& decor) {
    Skeleton& skeleton = kit::Rig(table, {.rig = "dog", .loop = DogActor::kIdle, .order = kDogOrder});
    // DogActor has to come first, because HomeDog on the next line is constructed from it.
    decor.dog = skeleton.node.Add<DogActor>(skeleton);
    HomeDog& dog = skeleton.node.Add<HomeDog>(*decor.dog);
    // The touch area hangs on the table and not on the dog's skeleton, so its place and size are
    // in the table's pixels, whatever the rig's own scale.
    kit::PressArea(table, {.name = "Dog", .at = {0, 200}, .size = {420, 440}}, Call(dog, &HomeDog::TouchingDog));
    frame.menu.dog = dog;
}

// Gives the group of its two buttons.
Node& BuildSpiritReward(SpiritProperty& spirit, Node& body) {
    // The claim button and the waiting pill are both children of this group, so fading the group,
    // as the shop does, covers whichever is shown.
    Node& reward = kit::Group(body, {.name = "SpiritReward", .at = {0, -108}});
    Button& claim = kit::Button(reward,
                                {.name = "ClaimSpirit",
                                 .size = {176, 80},
                                 .text = "0",
                                 .icon = "coin",
                                 .tone = kit::Tone::Mint,
                                 .hidden = true},
                                Call(spirit, &SpiritProperty::ClaimRewardSpirit));
    spirit.claimBTn = claim.node;
    spirit.coinText = kit::LabelOf(claim);
    kit::Pulse(claim.node);

    const kit::Captioned waiting = kit::Pill(
        reward,
        {.name = "SpiritWait", .size = {116, 40}, .icon = "coin", .sprite = "ui/pill_grey", .style = kit::kCaption});
    // Both children start hidden, the claim button through its options and this one here. Nothing
    // shows until SpiritProperty turns one on.
    waiting.node.Hide();
    spirit.countTimeBtn = waiting.node;
    spirit.coinGrayText = waiting.label;
    // A child of the pill, so the time below it appears and disappears with the pill.
    spirit.timeText = kit::Label(waiting.node, {.at = {0, -34}, .style = kit::kOverArt.Sized(21)});
    return reward;
}

Node& BuildSpirit(const Frame& frame, Node& air) {
    auto& spirit = air.Add<SpiritProperty>();
    // Keeps it above the dog's face and between the two columns of buttons.
    spirit.wanderFrame = kit::Group(air, {.name = "WanderFrame", .at = {-0.24f, -0.63f}});
    // The frame is a node whose place and scale describe an area, given relative to the air. When
    // the shop moves or shrinks the air, the area goes along with it.
    spirit.wanderFrame->scale = {0.48f, 0.42f};

    Node& body = AddWorldCanvas(air, "Spirit", {1.1f, -0.4f}, kSpiritOrder);
    // The body starts hidden, and with it the rig and the reward group added below it.
    body.Hide();
    spirit.spiritBody = body;
    spirit.spirit = kit::Rig(body, {.rig = "spirit", .scale = 0.9f});
    frame.menu.spiritProperty = spirit;
    return BuildSpiritReward(spirit, body);
}

}  // namespace

// The table comes before the dog, which is built on it, and the air before the spirit. The order
// matters too for the returned list, which needs the plate, the tea and the reward group to exist.
Room BuildRoom(const Frame& frame) {
    auto& decor = frame.root.AddChild("RoomDecor").Add<RoomDecor>();
    frame.menu.room = decor;
    decor.backgroundSpr = kit::Background(frame.scene, frame.root);

    Node& table = AddWorldCanvas(frame.root, "Table", kTableEdge, kTableOrder);
    decor.decorTableImg = kit::WorldSprite(table, {.name = "TableTop"});
    decor.decorTableClothImg = kit::WorldSprite(table, {.name = "Cloth"});
    BuildDog(frame, table, decor);
    decor.decorFoodImg = kit::WorldSprite(table, {.name = "Plate", .at = {250, -90}});
    Node& tea = kit::WorldSprite(table, {.name = "Tea", .at = {-276, -128}, .sprite = "menu/tea"}).node;

    // The emojis rise from behind the table.
    frame.hub.emojiPos->SetAnchor(kit::kCentre);
    // The anchor is set first, so this offset counts from the centre.
    frame.hub.emojiPos->position = {280, -330};
    // One below the table's order of 0, so -1, which is what puts the emojis behind it.
    frame.hub.emojiPos->Add<DrawGroup>().sortingOrder = kTableOrder - 1;

    Node& air = frame.root.AddChild("Air", {0, 3.73f});
    Node& spiritReward = BuildSpirit(frame, air);
    // The last member lists what the waiting room hides: plate, tea and the spirit's reward group.
    // The table and the dog are left out, since the waiting room still shows them.
    return {table, air, spiritReward, {decor.decorFoodImg->node, tea, spiritReward}};
}

}  // namespace pup::menu
