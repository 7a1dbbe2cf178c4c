#include "scenes/delivery/store_row.h"

#include "delivery/names.h"
#include "delivery/select_menu_delivery.h"
#include "delivery/slot_menu_delivery.h"
#include "delivery/slot_store_delivery.h"
#include "delivery/store_delivery_panel.h"
#include "frame/text_need_translate.h"
#include "scenes/kit/kit.h"

namespace pup {
namespace {

constexpr float kFrontHeight = 188;
constexpr int kDishesPerCell = 2;
constexpr float kCellHeight = 256;
constexpr float kMenuHeight = 2 * kCellHeight;
constexpr Vec2 kCardSize{274, 250};
constexpr float kControlsY = -76;

// Turns a row's arrow over while its menu is unfolded.
class ArrowTurner : public Component {
public:
    Ref<Node> arrow;

protected:
    void Enabled() override { Turn(90); }
    void Disabled() override { Turn(-90); }

private:
    void Turn(float degrees) {
        if (arrow) arrow->rotation = degrees;
    }
};

void BuildDishControls(SlotMenuDelivery& slot, Node& card) {
    const Action add = [&slot] { slot.BtnAdd(true); };
    const auto round = [&](const char* name, float x, const char* icon, const char* disc, Action action) -> Node& {
        return kit::IconButton(card, {.name = name, .at = {x, kControlsY}, .size = 72, .icon = icon, .disc = disc},
                               std::move(action))
            .node;
    };
    slot.btnAddFirstTime =
        kit::Button(
            card,
            {.name = "Add", .at = {0, kControlsY}, .size = {204, 68}, .term = "delivery_add", .tone = kit::Tone::Mint},
            add)
            .node;
    slot.btnSub = round("Less", -76, "minus", "berry", [&slot] { slot.BtnAdd(false); });
    slot.btnAdd = round("More", 76, "plus", "mint", add);
    slot.countAddText = kit::Label(card, {.name = "Copies", .at = {0, kControlsY + 3}, .style = kit::kHeading});
    slot.iconVideoBtnAdd = kit::Picture(card, {.name = "VideoMark",
                                               .at = {102, kControlsY + 24},
                                               .size = {52, 52},
                                               .sprite = "ui/round_gold",
                                               .rotation = -10})
                               .node;
    kit::Icon(*slot.iconVideoBtnAdd, "video", {0, 2}, 42);
}

// It takes no press, so the buttons under it can say that the dish is not available.
Node& BuildEveningVeil(Node& card) {
    Node& veil = kit::Picture(card, {.name = "Evening", .sprite = "delivery/evening"}).node;
    kit::Pill(veil, {.at = {0, kControlsY},
                     .size = {228, 72},
                     .term = "delivery_evening",
                     .sprite = "ui/pill_lilac",
                     .style = kit::kSmall.Sized(26)});
    return veil;
}

SlotMenuDelivery& BuildDishCard(Node& cell, float x) {
    auto& slot = kit::Group(cell, {.name = "Dish", .at = {x, 0}}).Add<SlotMenuDelivery>();
    Node& card = kit::Picture(slot.node, {.name = "Card", .size = kCardSize, .sprite = "ui/card"}).node;
    slot.container = card;
    kit::Picture(card, {.at = {0, 52}, .sprite = "delivery/dish_halo"});
    slot.icon = kit::Rig(card, {.at = {0, 50}, .rig = delivery::kDishRig, .loop = delivery::kDishIdle});
    slot.nameText =
        kit::Translatable(kit::Label(card, {.at = {0, -24}, .size = {236, 0}, .style = kit::kSmall})).localize;
    BuildDishControls(slot, card);
    slot.unlockObj = BuildEveningVeil(card);
    const kit::Captioned price = kit::PriceTag(card, {.at = {-86, 102}, .size = {100, 40}});
    slot.bounderCoin = price.node;
    slot.priceText = price.label;
    return slot;
}

Node& BuildMenuCell(Node& parent) {
    auto& cell = kit::Group(parent, {.name = "Cell"}).Add<ManagerSlotMenuDelivery>();
    for (float side : {-1.0f, 1.0f}) {
        cell.slotMenuDeliveryView.push_back(BuildDishCard(cell.node, side * kStoreRowWidth / 4));
    }
    return cell.node;
}

SelectMenuDelivery& BuildMenu(SlotStoreDelivery& row) {
    ListView& list = kit::List(row.node, {.name = "Dishes",
                                          .at = {0, -kFrontHeight - kMenuHeight / 2},
                                          .anchor = kit::kTop,
                                          .size = {kStoreRowWidth, kMenuHeight},
                                          .spacing = 0,
                                          .padding = 0,
                                          .hidden = true});
    auto& menu = list.node.Add<SelectMenuDelivery>();
    menu.scroller = list;
    menu.cellViewPrefab = {"Prefabs/DeliveryMenuCell", BuildMenuCell};
    menu.numberOfCellsPerRow = kDishesPerCell;
    menu.sizeSlots = kCellHeight;
    menu.mySlotStoreDelivery = row;
    return menu;
}

Node& BuildClosedVeil(Node& front) {
    Node& veil = kit::Picture(front, {.name = "Closed", .sprite = "delivery/shut"}).node;
    Node& hook = kit::Group(veil, {.at = {-160, 44}});
    kit::WorldSprite(hook, {.sprite = "delivery/closed_sign"});
    kit::Label(hook, {.at = {0, -58}, .size = {128, 0}, .term = "delivery_closed", .style = kit::kOverArt});
    kit::Sway(hook, 5, 2.4f);
    return veil;
}

}  // namespace

SlotStoreDelivery& BuildStoreRow(StoreDeliveryPanel& panel, Node& parent, int index) {
    auto& row = kit::Group(parent, {.size = {kStoreRowWidth, kFrontHeight}}).Add<SlotStoreDelivery>();
    row.panel = panel;
    row.indexSlotStoreDelivery = index;
    row.node.name = row.Store().nameStore;
    row.minHeight = kFrontHeight;
    row.maxHeight = kFrontHeight + kMenuHeight;

    Button& button = kit::PictureButton(
        row.node, {.name = "Storefront", .at = {0, -kFrontHeight / 2}, .anchor = kit::kTop, .sprite = row.Store().icon},
        Call(row, &SlotStoreDelivery::BtnSelect));
    row.icon = kit::FaceOf(button);
    Node& front = row.icon->node;
    row.nameText =
        kit::Translatable(kit::Label(front, {.at = {108, 42}, .size = {300, 0}, .style = kit::kTitle.Sized(36)}))
            .localize;
    row.arrow =
        kit::Picture(front, {.name = "Arrow", .at = {230, -26}, .size = {60, 60}, .sprite = "ui/round_berry"}).node;
    Node& chevron = kit::Icon(*row.arrow, "next", {0, 1}, 40).node;
    chevron.rotation = -90;
    row.unlockObj = BuildClosedVeil(front);
    row.desOpendayText = kit::Translatable(
        kit::Pill(front, {.name = "Days", .at = {76, -26}, .size = {228, 48}, .sprite = "ui/pill_white"}).label);

    row.selectMenuDelivery = BuildMenu(row);
    row.selectMenuDelivery->node.Add<ArrowTurner>().arrow = chevron;
    return row;
}

}  // namespace pup
