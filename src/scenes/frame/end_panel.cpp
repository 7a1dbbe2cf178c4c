#include "scenes/frame/end_panel.h"

#include "engine/render/draw_group.h"
#include "frame/end_delivery_panel.h"
#include "frame/scene_controller.h"
#include "scenes/kit/kit.h"

namespace pup {
namespace {

// Lifts the scene's purse, which the reward flies to, out of the dimmed scene. The scene ends with this panel.
class PurseLifter : public Component {
protected:
    void Enabled() override {
        if (Text* counter = SceneController::active->CoinCounter()) {
            counter->node.Parent()->Add<DrawGroup>().sortingOrder = kit::layer::kPopups + 1;
        }
    }
};

void BuildRewardChoice(EndDeliveryPanel& panel, Node& parent) {
    const kit::MultiplierBarParts bar = kit::MultiplierBar(parent, {0, -326});
    panel.slideBouder = bar.track;
    panel.arrow = bar.arrow;

    Button& video = kit::VideoButton(parent, {.name = "EndVideo", .at = {0, -480}, .size = {350, 112}},
                                     Call(panel, &EndDeliveryPanel::BtnWatchAds));
    kit::Pulse(video.node, 0.04f);
    panel.btnWatchAds = video.node;
    panel.coinAdsTxt = kit::LabelOf(video);

    Button& home = kit::IconButton(parent, {.name = "EndHome", .at = {-262, -474}, .size = 112, .icon = "home"},
                                   Call(panel, &EndDeliveryPanel::BtnHome));
    kit::PriceTag(home.node,
                  {.at = {0, -56}, .size = {120, 42}, .text = "+" + std::to_string(EndDeliveryPanel::kCoinEarn)});
    kit::PopIn(home.node);
    panel.btnHome = home.node;
}

}  // namespace

Node& BuildEndPanel(Node& parent) {
    auto& panel = kit::Layer(parent, "EndDeliveryPanel", kit::layer::kPopups).Add<EndDeliveryPanel>();
    kit::Blocker(panel.node);

    Node& result = kit::Layer(panel.node, "Result");
    Node& dim = kit::Dim(result);
    Node& body = kit::Group(result, {.name = "Body"});
    kit::Sunburst(body, {0, 100}, 900);
    panel.photoImg = kit::Photo(body, {0, 100}, 400);
    kit::Ribbon(body, {.at = {0, 470}, .size = {540, 112}, .term = "photo_title"});
    BuildRewardChoice(panel, body);
    kit::OpenAndClose(result, body, &dim, {}, {}).defaultState = kit::kOpenState;
    result.Add<PurseLifter>();
    result.Hide();
    panel.AllObj = result;

    FlashPanel& flash = kit::Layer(panel.node, "Flash").Add<FlashPanel>();
    kit::Flash(flash.node, Call(flash, &FlashPanel::EventEndFlash));
    panel.flash = flash.node;
    return panel.node;
}

}  // namespace pup
