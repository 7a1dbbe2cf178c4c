/*
 * Builds the controls that frame a making and keeps the step bar in line with its progress.
 * BuildStepControls lays down the tray, the bar, the Next and Again buttons and the backdrop, and
 * leaves the nodes that change later in the GameController. On each Update, StepGuide reads the
 * fill amount and the number of steps and places the star and the milestones to match, while two
 * signals show and hide the banner. The Again button gets its handler later, in BuildTea.
 */
#include "scenes/stage/step_controls.h"

#include "data/data_param.h"
#include "engine/text/localize.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/layout.h"
#include "stage/game_controller.h"
#include "stage/spawn_button.h"

namespace pup::stage {
namespace {

constexpr Vec2 kBarSize{470, 44};
// The bar is given kMostSteps - 1 = 11 milestones once, and StepGuide hides those that a shorter
// making does not need. A making of more than twelve steps needs a higher number here.
constexpr int kMostSteps = 12;
constexpr int kTrayOrder = 0;  // under the finished thing's backdrop

// Keeps the step bar's star and milestones, and the banner, in line with the making.
class StepGuide : public Component {
public:
    struct Milestone {
        Ref<Node> dot;
        Ref<Node> tick;
    };

    Ref<Image> fill;
    Ref<Node> star;
    std::vector<Milestone> milestones;
    Ref<Node> banner;
    Ref<Localize> caption;

private:
    // The controller's options must be set by the time this runs. Their loaded signal brings up
    // the banner for a step, and stepLeaving takes it down again.
    void Created() override {
        Controller().options->loaded.Connect(*this, &StepGuide::Announce);
        Controller().stepLeaving.Connect(*this, [this] { banner->Hide(); });
    }

    void Announce(int step) {
        // The step indexes Steps() directly and has to lie within it. A step named tea_cup gives
        // the term step_tea_cup, so a new step needs a text under such a term.
        caption->SetTerm("step_" + Controller().Steps()[step].name);
        banner->Show();
    }

    void Update() override {
        // Turns a share of the bar into an x measured from its middle: with a fill 470 wide, 0
        // gives -235, 0.5 gives 0 and 1 gives 235.
        const auto along = [this](float share) { return (share - 0.5f) * fill->node.size.x; };
        star->position.x = along(fill->fillAmount);
        const int steps = Controller().MaxStep();
        for (int step = 1; const Milestone& milestone : milestones) {
            const float share = static_cast<float>(step) / static_cast<float>(steps);
            // With four steps the dots stand at 0.25, 0.5 and 0.75; the fourth is hidden, as 4 < 4
            // fails, and the finished thing's icon marks the end. The counter moves on in this
            // line, so share has to be worked out before it.
            milestone.dot->SetActive(step++ < steps);
            milestone.dot->position.x = along(share);
            milestone.tick->SetActive(share < fill->fillAmount);
        }
    }
};

void BuildStepBar(GameController& controller, Node& controls) {
    Node& group = kit::Layer(controls, "Steps");
    auto& guide = group.Add<StepGuide>();
    const auto [bar, fill] = kit::ProgressBar(
        group,
        {.name = "StepBar", .at = {-34, kStepBarY}, .anchor = kit::kTop, .size = kBarSize, .tone = kit::Tone::Berry});
    for (int step = 1; step < kMostSteps; ++step) {
        Node& dot = kit::Picture(bar, {.size = {13, 13}, .sprite = "ui/dot", .color = kit::kCream}).node;
        guide.milestones.push_back({dot, kit::Icon(dot, "tick", {0, 0}, 34).node});
    }
    Node& disc =
        kit::Picture(bar, {.at = {34, 0}, .anchor = kit::kRight, .size = {100, 100}, .sprite = "ui/round_cream"}).node;
    controller.foodType = kit::Picture(disc, {.at = {0, 3}, .size = {72, 72}, .sprite = "tea/icon/finished"});
    controller.foodType->preserveAspect = true;
    guide.star = kit::Group(bar, {.name = "Star", .at = {0, 3}});
    kit::Sway(kit::Icon(*guide.star, "star", {0, 0}, 72).node);

    Node& place = kit::Group(group, {.name = "Banner", .at = {0, kTrayHeight + 2}, .anchor = kit::kBottom});
    const auto [ribbon, label] =
        kit::Ribbon(place, {.size = {440, 80}, .term = "step_tea_cup", .tone = kit::Tone::Mint});
    kit::PopIn(ribbon);
    guide.banner = ribbon;
    guide.caption = label.node.Get<Localize>();
    guide.fill = fill;
    controller.fillObject = group;
    controller.makingSlider = fill;
}

void BuildTray(Node& controls) {
    Node& layer = kit::Layer(controls, "Tray", kTrayOrder);
    Node& tray =
        kit::Picture(layer, {.at = {0, kTrayHeight / 2}, .size = {100, kTrayHeight}, .sprite = "ui/tray"}).node;
    // Tied to both lower corners, the tray follows the width of its layer. Its centre lies at half
    // its height, which puts its lower edge on the layer's.
    tray.anchorMin = kit::kBottomLeft;
    tray.anchorMax = kit::kBottomRight;
}

Node& BuildBackdrop(Node& ui) {
    Node& backdrop = kit::Layer(ui, "FinishedBackdrop", order::kOverlay);
    backdrop.Hide();
    kit::Wash(backdrop, "Wash", Color::Hex(0xFFD9DF));
    kit::Sunburst(backdrop, {0, 0}, 1150, kit::kWhite);
    kit::PopIn(kit::Ribbon(backdrop, {.at = {0, -190}, .anchor = kit::kTop, .term = "stage_ready"}).node, 0.1f);
    return backdrop;
}

}  // namespace

void BuildStepControls(const Frame& frame, Node& controls) {
    GameController& controller = frame.controller;
    // Read once while building, so a change of the setting shows only when the scene is built
    // again.
    const bool isChristmas = DataParam::Get().remote.xmas;
    BuildTray(controls);
    BuildStepBar(controller, controls);
    controller.nextBtn = kit::Button(controls,
                                     {.name = "Next",
                                      .at = kMainButtonAt,
                                      .anchor = kit::kBottom,
                                      .size = {310, 100},
                                      .term = "stage_next",
                                      .icon = "forward",
                                      .iconAfter = true,
                                      .tone = isChristmas ? kit::Tone::Christmas : kit::Tone::Mint,
                                      .hidden = true},
                                     Call(controller, &GameController::ChangeTypeButton))
                             .node;
    controller.againBtn = kit::IconButton(controls, {.name = "Again",
                                                     .at = kMainButtonAt + Vec2{-250, 6},
                                                     .anchor = kit::kBottom,
                                                     .icon = "again",
                                                     .term = "stage_again",
                                                     .disc = isChristmas ? "red" : "sky",
                                                     .hidden = true})
                              .node;
    controller.endOverlay1 = BuildBackdrop(frame.ui);
}

}  // namespace pup::stage
