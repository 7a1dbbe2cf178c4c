/*
 * Builds the Christmas street from tables of stalls and props. The scenery goes in first, then a
 * node of shelves over each stall's picture, and last Santa and the reindeer with their gifts.
 * Every food and gift is a pick whose click carries its shop, so one component serves all of them.
 * Shelf foods are recorded in the manager's shelves, while the givers, their offers and their
 * gifts are recorded in the NoelGiftCarts component, which has to exist before they are built.
 */
#include "scenes/marts/noel_aisle.h"

#include <fmt/core.h>

#include <cmath>

#include "data/data_controller.h"
#include "marts/dogmart_noel_manager.h"
#include "marts/food_dogmart_noel_click.h"
#include "marts/noel_gift_carts.h"
#include "scenes/kit/kit.h"
#include "scenes/marts/mart_parts.h"

namespace pup {
namespace {

using Shop = DogmartNoelManager::Shop;

// A food's picture as drawn. Its foot is a little above the lower edge.
constexpr Vec2 kFoodSize{210, 220};
constexpr Vec2 kGiantSize{400, 340};
// The gap between a picture's lower edge and the foot drawn in it, before scaling.
constexpr float kFootMargin = 8;

// The giants' video offer and the other stalls' restock sign share this place, as a stall has one
// or the other.
constexpr Vec2 kCounterSign{0, -238};
constexpr float kLightsWidth = 400;

// The feet are measured from the stall's middle, so a stall can be moved by its x alone: its
// picture and its shelves both follow.
struct Stall {
    Shop shop;
    std::string name;
    float x;
    float foodScale;
    std::vector<Vec2> feet;  // where its foods stand
};

const Stall kStalls[] = {
    {Shop::kGiant, "giant", -1130, 0.66f, {{-134, 134}, {134, 134}, {-134, -126}, {134, -126}}},
    {Shop::kNormal,
     "normal",
     -480,
     0.64f,
     {{-180, 234}, {0, 234}, {180, 234}, {-180, 54}, {0, 54}, {180, 54}, {-180, -126}, {0, -126}, {180, -126}}},
    {Shop::kSpirit, "spirit", 170, 0.92f, {{0, 114}, {-146, -126}, {146, -126}}},
};

struct Prop {
    const char* sprite;
    Vec2 at;
    float scale = 1;
};

// Back to front.
constexpr Prop kProps[] = {
    {"moon", {640, 440}},
    {"fir", {-2040, -170}, 0.9f},
    {"fir", {-1490, -180}, 0.8f},
    {"fir", {560, -160}, 0.75f},
    {"fir", {1540, -170}, 0.8f},
    {"fir", {2040, -180}},
    {"christmas_tree", {-1760, -250}, 1.15f},
    {"christmas_tree", {1240, -250}, 1.25f},
    {"lamp_post", {-1510, -290}},
    {"lamp_post", {1030, -210}},
    {"lamp_post", {1900, -280}},
    {"snowman", {-1970, -310}, 0.8f},
    {"snowman", {1690, -280}},
    {"presents", {-1650, -296}},
    {"presents", {1330, -300}, 1.1f},
};

FoodDogmartNoelClick& AddPick(Node& parent, std::string name, Shop shop, Vec2 at, float scale) {
    auto& pick = parent.AddChild(std::move(name), at).Add<FoodDogmartNoelClick>();
    pick.node.SetScale(scale);
    FurnishPick(pick, shop == Shop::kGiant ? kGiantSize : kFoodSize, Call(pick, &FoodDogmartNoelClick::ClickMe, shop));
    return pick;
}

DogmartNoelManager::ShelfSlot AddSlot(Node& node, const Stall& stall, int index) {
    const Vec2 foot = stall.feet[index];
    const float height = stall.shop == Shop::kGiant ? kGiantSize.y : kFoodSize.y;
    // Turns the foot into the middle of the picture. A normal food standing at y 234 is raised by
    // (220 / 2 - 8) * 0.64 = 65.28 to 299.28; a giant at 134 is raised by (340 / 2 - 8) * 0.66 =
    // 106.92 to 240.92.
    const Vec2 middle = foot + Vec2{0, (height / 2 - kFootMargin) * stall.foodScale};
    // The unary plus turns the shop into a number, so names read Food, the shop's number, an
    // underscore and the index.
    auto& pick = AddPick(node, fmt::format("Food{}_{}", +stall.shop, index), stall.shop, middle, stall.foodScale);
    pick.indexItem = index;
    // A giant has no price or video tag of its own, so code that goes through the slots must
    // expect these three to be empty.
    if (stall.shop == Shop::kGiant) return {pick, {}, {}, {}};
    // The price and the video tag lie on the same spot of the shelf's edge and would overlap if
    // both were shown.
    const Vec2 edge = foot + Vec2{4, -23};
    const kit::Captioned price = kit::PriceTag(node, {.at = edge, .size = {122, 40}});
    return {pick, price.node, price.label, kit::VideoTag(node, {.at = edge, .size = {152, 40}}).node};
}

void BuildStall(DogmartNoelManager& mart, Node& node, const Stall& stall) {
    kit::Label(
        node,
        {.name = "Sign", .at = {0, 462}, .size = {310, 0}, .term = "noelStall_" + stall.name, .style = kit::kTitle});
    // The shelves follow the order of kStalls: giant, normal, spirit. The reference holds through
    // the loop because AddSlot does not add to mart.shelves.
    auto& slots = mart.shelves.emplace_back();
    for (int index = 0; index < std::ssize(stall.feet); ++index) slots.push_back(AddSlot(node, stall, index));
    if (stall.shop == Shop::kGiant) {
        kit::Pill(node, {.at = kCounterSign,
                         .size = {480, 60},
                         .term = "noelGiantsOffer",
                         .icon = "video",
                         .sprite = "ui/pill_gold"});
    } else {
        BuildRestockSign(mart, node, kCounterSign, Save().dogMartNoel, stall.shop);
    }
}

// The scenery comes first and together, so that it is drawn in one batch.
void BuildScenery(Node& aisle) {
    BuildAisleWall(aisle, "noel/evening", -kNoelAisleEnd, kNoelAisleEnd);
    const float end = kNoelAisleEnd * kPixelsPerUnit;
    // Steps of 400 from the left end, plus one for the string at the start. With an end at 2100
    // pixels this gives ceil(4200 / 400) + 1 = 12 strings, the last at 2300.
    const int strings = static_cast<int>(std::ceil(2 * end / kLightsWidth)) + 1;  // the last at or beyond the end
    for (int string = 0; string < strings; ++string) {
        const float x = -end + kLightsWidth * static_cast<float>(string);
        kit::Rig(aisle, {.at = {x, 640}, .rig = "noel_lights", .loop = "twinkle"});
        // The upper row is shifted by half a string, so that its joins do not fall above those of
        // the lower row.
        kit::Rig(aisle, {.at = {x - kLightsWidth / 2, 780}, .rig = "noel_lights", .loop = "twinkle"});
    }
    // The names are bound by position and must keep the order of Prop's fields.
    for (const auto& [sprite, at, scale] : kProps) {
        kit::WorldSprite(aisle, {.name = "Prop", .at = at, .sprite = fmt::format("noel/{}", sprite), .scale = scale});
    }
    for (const Stall& stall : kStalls) {
        kit::WorldSprite(aisle, {.name = "Stall", .at = {stall.x, 0}, .sprite = "noel/stall_" + stall.name});
    }
}

// The gift stands where the giver's third skin shows it.
FoodDogmartNoelClick& AddGift(Node& bed, Skeleton& giver, Shop shop) {
    constexpr float kGiftScale = 0.7f;
    // The gift's foot is 26 above the bed's origin, which puts its middle at 26 + (110 - 8) * 0.7
    // = 97.4.
    constexpr Vec2 kGiftMiddle{0, 26 + (kFoodSize.y / 2 - kFootMargin) * kGiftScale};
    auto& gift = AddPick(bed, fmt::format("Food{}_0", +shop), shop, kGiftMiddle, kGiftScale);
    // Hidden at first, while the offer on the same bed is left visible.
    gift.node.Hide();
    gift.giver = giver;
    // The skins are found through the giver's node name: a node named santa gives santa2 and
    // santa3. Renaming that node would break the link.
    gift.takenSkin = giver.node.name + "2";
    gift.offeredSkin = giver.node.name + "3";
    return gift;
}

// Both givers report to the same method, and isSanta says which of them was pressed. The pulse is
// on the pill alone, so the area that takes the press keeps its size.
Node& AddOffer(NoelGiftCarts& carts, Node& bed, std::string name, bool isSanta) {
    Node& offer = kit::PressArea(bed, {.name = std::move(name), .at = {0, 50}, .size = {290, 290}},
                                 Call(carts, &NoelGiftCarts::ClickOnSantaAndDeerCart, isSanta))
                      .node;
    kit::Pulse(
        kit::Pill(
            offer,
            {.at = {0, -76}, .size = {196, 58}, .term = "noelFreeGift", .icon = "video", .sprite = "ui/pill_gold"})
            .node);
    return offer;
}

void BuildSanta(NoelGiftCarts& carts, Node& aisle) {
    Skeleton& santa = kit::Rig(aisle, {.at = {800, -250}, .rig = "santa", .skins = {"santa1"}, .scale = 1.08f});
    santa.blendSeconds = 0.3f;
    carts.santaClause = santa;
    carts.santaAnims = {"wave", "laugh", "dance", "offer"};
    kit::Bob(kit::Ribbon(santa.node, {.at = {-20, 560}, .term = "noelSanta", .tone = kit::Tone::Red}).node, 5, 2.4f);
    // A child of Santa's node, so the offer and the gift move and scale with him.
    Node& bed = santa.node.AddChild("Bed", {150, 84});
    carts.santaOffer = AddOffer(carts, bed, "SantaVideo", true);
    carts.santaClick = AddGift(bed, santa, Shop::kSanta);
}

// Hidden as a whole at the start, and the bed with its offer and gift goes with it.
void BuildReindeer(NoelGiftCarts& carts, Node& aisle) {
    Skeleton& deer = kit::Rig(
        aisle, {.at = {-560, -412}, .rig = "reindeer", .skins = {"reindeer1"}, .scale = 0.95f, .hidden = true});
    carts.rainDeer = deer;
    Node& bed = deer.node.AddChild("Bed", {-120, 104});
    carts.deerLoad = bed;
    carts.deerOffer = AddOffer(carts, bed, "ReindeerVideo", false);
    kit::PopIn(*carts.deerOffer, 0.4f);
    carts.deerclick = AddGift(bed, deer, Shop::kRaindeer);
}

}  // namespace

void BuildNoelAisle(DogmartNoelManager& mart, Node& aisle) {
    BuildScenery(aisle);
    for (const Stall& stall : kStalls) BuildStall(mart, aisle.AddChild("Shelves", {stall.x, 0}), stall);
    mart.martSections = std::size(kStalls);
    // The component must be in place before the two calls below, which fill it through this
    // handle.
    mart.giftCarts = aisle.Add<NoelGiftCarts>();
    BuildSanta(*mart.giftCarts, aisle);
    BuildReindeer(*mart.giftCarts, aisle);
}

}  // namespace pup
