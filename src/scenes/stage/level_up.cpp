/*
 * Builds the day bar that follows a stream's reward, and supplies the builders of the level-up
 * panel and of a single reward item. BuildDayProgress puts a DayProgress in the world and hands it
 * the parts of a hidden overlay: the profile card with its progress bar, and the ways on.
 * RegisterLevelUp builds nothing; it files two builders with Templates, so it has to run before
 * something asks for those templates. In the level-up panel the work is split between a
 * LevelUpPanel on the layer, which gets the pictures and texts to fill, and an EvenLevelUp on the
 * box's skeleton, which gets the groups and buttons to reveal.
 */
#include "scenes/stage/level_up.h"

#include "data/data_controller.h"
#include "data/equipped.h"
#include "engine/scene/template.h"
#include "engine/text/localize.h"
#include "frame/scene_names.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/result.h"
#include "stage/day_progress.h"
#include "stage/display_reward.h"
#include "stage/even_level_up.h"
#include "stage/level_up_panel.h"

namespace pup::stage {
namespace {

constexpr float kItemSize = 166;
// The main button in the middle is 356 wide in both places and so ends at x = 178. A side button
// of 116 centred on 254 begins at 196, which leaves a gap of 18.
constexpr float kSideButtonX = 254;

Button& DecorButton(Node& parent, Vec2 at, Action action) {
    return kit::IconButton(
        parent,
        {.name = "ToDecor", .at = at, .size = 116, .icon = "decor", .term = "result_decor", .disc = "pale_gold"},
        std::move(action));
}

void BuildProfile(DayProgress& day, Node& body) {
    Node& profile =
        kit::Panel(body, {.name = "Profile", .at = {0, 90}, .size = {600, 520}, .title = "result_day_title"});
    day.profile = profile;
    kit::Sunburst(profile, {0, 50}, 420);
    // The skin's sprite is read once, while the card is built, and the result of Equipped is
    // dereferenced at once, so a dog skin must be equipped by then.
    kit::Sway(
        kit::Picture(
            profile,
            {.name = "Portrait", .at = {0, 50}, .size = {280, 240}, .sprite = Equipped(decor::kDogSkin)->elementSprite})
            .node);
    const kit::ProgressBarParts bar = kit::ProgressBar(profile, {.at = {26, -144}, .size = {420, 66}});
    day.dayCount = bar.fill;
    day.dayCountTXT = kit::Label(bar.node, {.name = "Count", .style = kit::kOverArt.Sized(36)});
    Node& star = kit::Icon(bar.node, "star", {-6, 4}, 124, kit::kLeft).node;
    // The saved count starts from zero, so a stored 0 is shown as 1. The text is set here once,
    // and the label is not handed to DayProgress.
    kit::Label(star,
               {.at = {0, -3}, .text = std::to_string(Save().level.dayCount + 1), .style = kit::kHeading.Sized(34)});
}

void BuildWaysOn(DayProgress& day, Node& body) {
    Node& ways = kit::Group(body, {.name = "WaysOn", .at = {0, -270}, .hidden = true});
    kit::PopIn(ways);
    // This is the whole group and not one button, so showing it brings up the three ways on
    // together.
    day.playBTN = ways;
    kit::Button(ways, {.name = "NextStream", .size = {356, 116}, .term = "result_next_stream"},
                Call(day, &DayProgress::StraightToMissionMenuBtn));
    kit::IconButton(ways,
                    {.name = "ToMenu", .at = {-kSideButtonX, 4}, .size = 116, .icon = "home", .term = "result_home"},
                    Call(day, &DayProgress::BackToMenuBTN, scene::kMenu));
    DecorButton(ways, {kSideButtonX, 4}, Call(day, &DayProgress::StraightToDecorMenuBtn));
}

// The pictures for the option and its flavour get no sprite here. They are handed to the
// DisplayReward on the same node, which has to fill them for each item made from the template.
Node& BuildItem(Node& parent) {
    auto& item = kit::Group(parent, {.name = "RewardItem", .size = {kItemSize, kItemSize}}).Add<DisplayReward>();
    kit::Picture(item.node, {.size = {kItemSize, kItemSize}, .sprite = "ui/cell"});
    item.btnSpr = kit::Picture(item.node, {.name = "Option", .at = {0, 4}, .size = {124, 124}});
    item.btnIcon = kit::Picture(item.node, {.name = "Flavour", .at = {36, -22}, .size = {56, 56}});
    item.elementAnim = kit::Rig(item.node, {.rig = "twinkle", .scale = 1.2f});
    return item.node;
}

Node& BuildItemRow(Node& column) {
    Node& row = kit::Row(column, {.name = "Items", .size = {0, kItemSize}}, 0);
    row.Get<LayoutGroup>()->alignment.x = 0;
    return row;
}

// Ingredients and dish share one spot and both start hidden, since showing the two together would
// lay one over the other. The box receives the groups, to choose between them, while the panel
// receives what is inside, to fill it.
void BuildRewards(LevelUpPanel& panel, EvenLevelUp& box) {
    constexpr Vec2 kAt{0, 192};
    // Two rows of 166 make up the height of 332. Centred on 192 the column runs from 26 to 358,
    // between the dish's name at -6 and the text at 392.
    Node& ingredients =
        kit::Column(panel.node, {.name = "Ingredients", .at = kAt, .size = {680, 2 * kItemSize}, .hidden = true}, 0);
    box.ingredientGroup = ingredients;
    panel.listRewards = BuildItemRow(ingredients);
    panel.listRewards2 = BuildItemRow(ingredients);

    Node& food = kit::Group(panel.node, {.name = "Dish", .at = kAt, .hidden = true});
    box.foodGroup = food;
    kit::Picture(food, {.size = {520, 520}, .sprite = "ui/glow", .color = kit::kCream});
    panel.foodImage = kit::Picture(food, {.name = "Picture", .size = {300, 290}});
    kit::Pulse(panel.foodImage->node, 0.05f, 1.6f);
    panel.foodAnim = kit::Rig(food, {.rig = "twinkle", .scale = 2.4f});

    // The Localize is kept and not the label, so this text and the name below are changed by
    // giving a term. Neither has a term yet.
    panel.rewardText =
        kit::Label(panel.node,
                   {.name = "Unlocked", .at = {0, 392}, .size = {640, 0}, .style = kit::kTitle.In(kit::kGold)})
            .node.Add<Localize>();
    panel.foodName = kit::Label(panel.node, {.name = "Name", .at = {0, -6}, .size = {640, 0}, .style = kit::kTitle})
                         .node.Add<Localize>();
}

// Both ways out start hidden. The decorate group plays its opening as soon as it is shown, because
// the open state is its default, and that animation carries the call to ActiveMenuButton.
void BuildLevelButtons(LevelUpPanel& panel, EvenLevelUp& box) {
    constexpr float kY = -536;
    // The group carries the position and the button sits at its origin, so that the opening
    // animates the group and leaves the button's own transform alone.
    Node& decor = kit::Group(panel.node, {.name = "Decorate", .at = {kSideButtonX, kY + 4}, .hidden = true});
    DecorButton(decor, {0, 0}, Call(panel, &LevelUpPanel::BackMenuDecor));
    kit::OpenAndClose(decor, decor, nullptr, Call(box, &EvenLevelUp::ActiveMenuButton), {}).defaultState =
        kit::kOpenState;
    box.levelUpObjects = {decor};

    box.backMenuButton = kit::Button(panel.node,
                                     {.name = "ToMenu",
                                      .at = {0, kY},
                                      .size = {356, 116},
                                      .term = "level_continue",
                                      .tone = kit::Tone::Mint,
                                      .hidden = true},
                                     Call(panel, &LevelUpPanel::BackMenu, scene::kMenu))
                             .node;
    kit::PopIn(*box.backMenuButton);
}

// The sky must be the first child, as what follows stands in front of it. The panel and the box
// need each other's parts, so both components exist before the rewards and buttons are built and
// shared out between them.
Node& BuildLevelUpPanel(Node& parent) {
    auto& panel = kit::Layer(parent, "LevelUp").Add<LevelUpPanel>();
    // A sky of its own, so that the rewards do not stand among the foods of the photo.
    Image& sky = BuildSky(panel.node, "show/level_sky");
    constexpr float kFadeSeconds = 0.5f;
    Animator& dusk = sky.node.Add<Animator>();
    dusk.defaultState = "FadeIn";
    dusk.AddState(dusk.defaultState, kFadeSeconds).Track(sky.node, Channel::Opacity, {{0, 0}, {kFadeSeconds, 1}});
    // The sunburst and the ribbon wait as long as the sky takes to fade in, so they do not pop up
    // over a half-transparent sky. A change to kFadeSeconds moves all three together.
    kit::PopIn(kit::Sunburst(panel.node, {0, -170}, 900, kit::kRose), kFadeSeconds);
    kit::PopIn(kit::Ribbon(panel.node, {.at = {0, 496}, .size = {580, 128}, .term = "level_title"}).node, kFadeSeconds);

    Skeleton& skeleton = kit::Rig(panel.node, {.at = {0, -430}, .rig = "level_box"});
    // Without blending, one animation of the box gives way to the next at once instead of being
    // mixed with it.
    skeleton.blendSeconds = 0;
    auto& box = skeleton.node.Add<EvenLevelUp>();
    box.levelUpSG = skeleton;
    box.levelPanel = panel;
    BuildRewards(panel, box);
    BuildLevelButtons(panel, box);
    return panel.node;
}

}  // namespace

void BuildDayProgress(const Frame& frame) {
    // The component lives on a node of the world and not on the overlay, so hiding the overlay
    // does not switch it off.
    auto& day = frame.world.AddChild("DayProgress").Add<DayProgress>();
    Node& overlay = kit::Layer(frame.ui, "DayBar", kit::layer::kPopups);
    overlay.Hide();
    // This is the overlay of the day bar. The panel that carries a LevelUpPanel is a different one
    // and comes from the template.
    day.levelUpPanel = overlay;
    Node& dim = kit::Dim(overlay);
    Node& body = kit::Group(overlay, {.name = "Body"});
    BuildProfile(day, body);
    BuildWaysOn(day, body);
    // Showing the overlay starts its opening, and the count of days is set going through the
    // action given to that animation. Without it the bar would open and stay as it was.
    kit::OpenAndClose(overlay, body, &dim, Call(day, &DayProgress::IncresingDayCount), {}).defaultState =
        kit::kOpenState;
}

void RegisterLevelUp() {
    Templates::Get().Register({DayProgress::kLevelUpTemplate, BuildLevelUpPanel});
    Templates::Get().Register({LevelUpPanel::kItemTemplate, BuildItem});
}

}  // namespace pup::stage
