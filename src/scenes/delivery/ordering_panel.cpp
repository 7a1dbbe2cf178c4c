/*
 * Builds the ordering panel: a list of stores, a cart with a count, a total and an order button,
 * and a courier's ride that starts hidden. The root layer carries StoreDeliveryPanel and is made
 * first, because the helpers store their labels, pictures and animators in that component's
 * fields. The backdrop and the page sit on the Table layer; the ride has a layer of its own beside
 * it. The rows come from DataController's store list, which has to be filled by then.
 */
#include "scenes/delivery/ordering_panel.h"

#include "data/data_controller.h"
#include "delivery/slot_store_delivery.h"
#include "delivery/store_delivery_panel.h"
#include "engine/render/sprites.h"
#include "engine/ui/layout_group.h"
#include "frame/music_controller.h"
#include "scenes/delivery/store_row.h"
#include "scenes/kit/kit.h"

namespace pup {
namespace {

constexpr Vec2 kPanelSize{644, 1060};
constexpr Color kSkyBlue = Color::Hex(0xCDEBFA);

// Coins can still be landing from a claim in the menu while the panel is open.
class PurseKeeper : public Component {
public:
    // BuildBackdrop sets this as soon as the component is added, since Update writes through it
    // each frame.
    Ref<Text> label;

protected:
    void Update() override { label->text = std::to_string(Save().level.playerMoney); }
};

// Opaque, unlike a popup's dim, so that the menu under this long-lived panel is not drawn at all.
Node& BuildBackdrop(Node& table) {
    Node& sky = kit::Wash(table, "Backdrop", kSkyBlue).node;
    kit::Blocker(sky);
    // Offsets run from the sky's top edge, so negative y goes down; the trees below count up from
    // the bottom.
    for (const Vec2 at : {Vec2{-250, -70}, {330, -170}, {-390, -330}, {420, -520}}) {
        kit::Bob(kit::Picture(sky, {.at = at, .anchor = kit::kTop, .sprite = "delivery/street/cloud"}).node, 6, 4);
    }
    for (const float x : {-500.0f, 500.0f}) {
        kit::Picture(sky, {.at = {x, 220}, .anchor = kit::kBottom, .sprite = "delivery/street/tree"});
    }
    kit::Picture(sky, {.at = {0, 80}, .anchor = kit::kBottom, .sprite = "delivery/street/hedgerow"});
    const kit::PurseParts purse = kit::Purse(sky, {.name = "DeliveryPurse", .at = {14, -68}, .anchor = kit::kTop});
    purse.node.Add<PurseKeeper>().label = purse.label;
    return sky;
}

void BuildStores(StoreDeliveryPanel& panel, Node& page) {
    Node& window = kit::Group(page, {.name = "Stores",
                                     .at = {0, -84},
                                     .anchor = kit::kTop,
                                     .size = {kStoreRowWidth, StoreDeliveryPanel::kMaxSizeForScroll}});
    // With the pivot at the top, the window hangs from its upper edge, 84 below the page's top,
    // whatever its height.
    window.pivot = kit::kTop;
    ScrollView& view = window.Add<ScrollView>();
    panel.sr = view;
    panel.ver = view.content.Add<VerticalLayout>();
    // Row and store share an index, because BuildStoreRow gets the store's position and the rows
    // are pushed in that order.
    for (int index = 0; index < std::ssize(DataController::ins->dataDelivery.storeDelivery); ++index) {
        panel.slotStoreDelivery.push_back(BuildStoreRow(panel, view.content, index));
    }
}

void BuildOrderButton(StoreDeliveryPanel& panel, Node& parent) {
    constexpr float kBeat = 0.8f;
    Button& order = kit::Button(parent, {.name = "Order", .at = {128, 0}, .size = {268, 104}, .term = "delivery_order"},
                                Call(panel, &StoreDeliveryPanel::BtnTrans));
    panel.btnTrans = kit::FaceOf(order);
    panel.orderText = kit::LabelOf(order);
    panel.btnTranSps = {FindSprite("ui/button_berry"), FindSprite("ui/button_grey")};
    Animator& beat = order.node.Add<Animator>();
    // Swells from 1 to 1.07 at 0.4 seconds and is back at 1 at 0.8, so the loop joins without a
    // jump.
    beat.AddState(StoreDeliveryPanel::kReadyState, kBeat)
        .Track(order.node, Channel::Scale, {{0, 1, Ease::InOutSine}, {kBeat / 2, 1.07f, Ease::InOutSine}, {kBeat, 1}})
        .Loop();
    // A single key at 1 undoes whatever scale the beat had reached when the state changes.
    beat.AddState(StoreDeliveryPanel::kIdleState, kBeat).Track(order.node, Channel::Scale, {{0, 1}});
    panel.btnTransAnim = beat;
}

void BuildCart(StoreDeliveryPanel& panel, Node& page) {
    constexpr Vec2 kSize{kStoreRowWidth, 156};
    Node& cart =
        kit::Picture(page, {.name = "Cart", .at = {0, 132}, .anchor = kit::kBottom, .size = kSize, .sprite = "ui/card"})
            .node;
    // Has the cart's exact size and is made before the bag and the labels, so as to lie under
    // them.
    panel.bouderBot = kit::Picture(cart, {.name = "Ready", .size = kSize, .sprite = "ui/card_gold"});
    kit::Picture(cart, {.at = {-212, 6}, .size = {104, 104}, .sprite = "delivery/bag"});
    panel.totalInMenuText =
        kit::Label(cart, {.name = "Count", .at = {-86, 32}, .size = {120, 0}, .style = kit::kHeading});
    panel.currentTotalCoinText = kit::PriceTag(cart, {.name = "Total", .at = {-86, -24}, .size = {136, 50}}).label;
    BuildOrderButton(panel, cart);
}

void BuildRide(StoreDeliveryPanel& panel) {
    Node& ride = kit::Layer(panel.node, "Ride");
    ride.Hide();
    kit::Blocker(ride);
    kit::Wash(ride, "Sky", kSkyBlue);
    Skeleton& courier = kit::Rig(ride, {.name = "Courier", .rig = "delivery_ride"});
    courier.blendSeconds = 0;
    // Both arguments are ignored, so each event of the rig plays the scooter sound, whatever its
    // name.
    courier.event.Connect([](const auto&, const auto&) { Sounds().PlaySoundOther(true, effect::kScooter); });
    kit::PopIn(kit::Ribbon(ride, {.at = {0, 470}, .size = {560, 116}, .term = "delivery_on_the_way"}).node);
    panel.transPanel = ride;
    panel.waitSg = courier;
}

}  // namespace

Node& BuildOrderingPanel(Node& parent) {
    auto& panel = kit::Layer(parent, kOrderingPanel, kit::layer::kPopups).Add<StoreDeliveryPanel>();
    Node& table = kit::Layer(panel.node, "Table");
    // The opaque backdrop has to come before the page, or it would hide it; the ride, added later,
    // covers both.
    Node& backdrop = BuildBackdrop(table);
    Node& page = kit::Panel(table, {.at = {0, -62}, .size = kPanelSize, .title = "delivery_title"});
    BuildStores(panel, page);
    BuildCart(panel, page);
    kit::CloseButton(page, "CloseDelivery", Call(panel, &StoreDeliveryPanel::BtnClose));
    panel.Table = table;
    panel.handHint = kit::Group(page, {.name = "Hint", .hidden = true});
    // From the left, or the edge of the list would cut it off at the arrows.
    kit::Rig(*panel.handHint, {.rig = "hand", .loop = "idle", .order = 1}).node.scale = {-0.7f, 0.7f};
    BuildRide(panel);
    kit::AnimatePanel(panel, page, &backdrop);
    return panel.node;
}

}  // namespace pup
