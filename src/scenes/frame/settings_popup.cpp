/*
 * Builds the settings popup and the small "coming soon" notice, and wires both to their rules.
 * BuildSettingsPopup gets a Setting and its panel from the kit, and the helpers then fill the
 * panel from top to bottom. Each helper connects its buttons to methods of Setting and stores
 * there the nodes that Setting has to reach later, such as the switch pictures and the buttons
 * that share a place.
 */
#include "scenes/frame/settings_popup.h"

#include "engine/text/localisation.h"
#include "frame/setting.h"
#include "scenes/frame/toast.h"
#include "scenes/kit/kit.h"

namespace pup {
namespace {

constexpr Vec2 kRowSize{520, 96};
constexpr Vec2 kWideButton{400, 96};

Node& BuildRow(Node& panel, float y, std::string_view icon) {
    Node& row = kit::Picture(panel, {.name = "Row", .at = {0, y}, .size = kRowSize, .sprite = "ui/well"}).node;
    kit::Icon(row, icon, {58, 0}, 78, kit::kLeft);
    return row;
}

// The two pictures of one switch. They lie on the same spot and are both built visible, so whoever
// receives them has to show one and hide the other.
struct Toggle {
    Node& on;
    Node& off;
};

Toggle BuildToggle(Node& row, std::string name, std::string term, Action action) {
    kit::Label(row, {.at = {114, 0},
                     .anchor = kit::kLeft,
                     .size = {240, 0},
                     .term = std::move(term),
                     .style = kit::kBody.Sized(34),
                     .align = Text::Align::Left});
    // No sprite is given, so the button's own face draws nothing and the On and Off pictures are
    // what is seen. It is as high as the row, which makes the whole right end of the row
    // pressable.
    Button& button = kit::PictureButton(
        row, {.name = std::move(name), .at = {-84, 0}, .anchor = kit::kRight, .size = {150, kRowSize.y}},
        std::move(action));
    Node& face = kit::FaceOf(button).node;
    return {kit::Picture(face, {.name = "On", .sprite = "ui/switch_on"}).node,
            kit::Picture(face, {.name = "Off", .sprite = "ui/switch_off"}).node};
}

void BuildSoundRows(Setting& setting, Node& panel) {
    const Toggle music =
        BuildToggle(BuildRow(panel, 354, "music"), "Music", "settings_music", Call(setting, &Setting::Sound));
    setting.soundOn = music.on;
    setting.soundOff = music.off;
    const Toggle effects =
        BuildToggle(BuildRow(panel, 248, "effects"), "Effects", "settings_effects", Call(setting, &Setting::SFX));
    setting.sfxOn = effects.on;
    setting.sfxOff = effects.off;
}

void BuildLanguageRow(Setting& setting, Node& panel) {
    // The middle of the label and its arrows, right of the row's centre to leave room for the
    // icon. The arrows stand at 46 - 156 = -110 and 46 + 156 = 202; being 82 wide, they leave 10
    // free on each side of the 210 wide label.
    constexpr float kMiddle = 46;
    Node& row = BuildRow(panel, 142, "language");
    kit::Label(row, {.at = {kMiddle, 0}, .size = {210, 0}, .term = "settings_language", .style = kit::kBody.Sized(34)});
    for (bool next : {false, true}) {
        kit::IconButton(row,
                        {.name = next ? "NextLanguage" : "PreviousLanguage",
                         .at = {kMiddle + (next ? 156 : -156), 0},
                         .size = 82,
                         .icon = next ? "next" : "previous",
                         .disc = "mint"},
                        Call(setting, &Setting::SelectLanguageBtn, next));
    }
    // Names are appended in the order of Languages(), so positions in both lists agree as long as
    // `languageName` starts empty.
    for (const auto& language : Localisation::Get().Languages()) setting.languageName.push_back(language.name);
}

Node& BuildRewardMark(const Button& link) {
    // Hung on the button's own node and not on its face, so the tag keeps its shape while the face
    // squashes.
    Node& mark = kit::PriceTag(
                     link.node,
                     {.name = "Reward", .at = {0, 62}, .size = {104, 40}, .text = std::to_string(Setting::kLinkReward)})
                     .node;
    kit::Sway(mark, 5, 1.1f);
    return mark;
}

void BuildLinks(Setting& setting, Node& panel) {
    float x = -198;
    const auto link = [&](std::string name, std::string icon, std::string disc, void (Setting::*method)()) -> Button& {
        // std::exchange returns the old x and moves on by 132, so the order of the calls is the
        // order from left to right: -198, -66, 66, 198. The captions come out 125.44 wide (112 *
        // 1.12), which just fits the step.
        const Vec2 at{std::exchange(x, x + 132), -12};
        return kit::IconButton(
            panel, {.name = name, .at = at, .size = 112, .icon = icon, .term = "settings_" + icon, .disc = disc},
            Call(setting, method));
    };
    setting.fbReward = BuildRewardMark(link("GroupLink", "group", "pale_sky", &Setting::BtnFacebookShareBtn));
    setting.youtubeReward = BuildRewardMark(link("ChannelLink", "channel", "pale_lilac", &Setting::BtnYoutubeShareBtn));
    link("Invite", "invite", "pale_rose", &Setting::SpawnRecommendPopup);
    link("PrivacyLink", "privacy", "pale_mint", &Setting::BtnTermsOfService);
}

void BuildWideButtons(Setting& setting, Node& panel) {
    // Takes the options by value because it overwrites their size; a size set by the caller is
    // lost.
    const auto wide = [&](kit::ButtonOptions options, Action action) -> Node& {
        options.size = kWideButton;
        return kit::Button(panel, options, std::move(action)).node;
    };
    // Steps of 108 leave 12 between buttons 96 high. The lowest ends at -416, which is 68 above
    // the foot of a panel 968 high.
    constexpr Vec2 kSoonAt{0, -152};
    constexpr Vec2 kAccountAt{0, -260};
    constexpr Vec2 kLeaveAt{0, -368};
    // The template is looked up while the popup is being built, not when the button is pressed.
    wide({.name = "MoreSoon", .at = kSoonAt, .term = "settings_more_soon", .icon = "clock", .tone = kit::Tone::Cream},
         Call(setting, &Setting::ComingSoon, Templates::Get().At(kComingSoonNotice)));
    wide({.name = "SignIn", .at = kAccountAt, .term = "settings_sign_in", .icon = "profile", .tone = kit::Tone::Sky},
         Call(setting, &Setting::OnSignIn));
    // It lies over the other one while the player is signed in.
    setting.sigoutGG = wide(
        {.name = "SignOut", .at = kAccountAt, .term = "settings_sign_out", .icon = "profile", .tone = kit::Tone::Lilac},
        Call(setting, &Setting::OnSignIn));
    // These two share one place as well, and neither is hidden here; `setting` keeps both nodes so
    // that one can be chosen.
    setting.backHomeButton =
        wide({.name = "BackHome", .at = kLeaveAt, .term = "settings_home", .icon = "home", .tone = kit::Tone::Mint},
             Call(setting, &Setting::BackHome));
    setting.backButton =
        wide({.name = "Back", .at = kLeaveAt, .term = "settings_back", .icon = "back", .tone = kit::Tone::Mint},
             Call(setting, &Setting::Back));
}

}  // namespace

Node& BuildSettingsPopup(Node& parent) {
    auto [setting, panel] = kit::Popup<Setting>(
        parent,
        {.name = "SettingsPopup", .size = {620, 968}, .title = "settings_title", .closeButton = "CloseSettings"});
    BuildSoundRows(setting, panel);
    BuildLanguageRow(setting, panel);
    BuildLinks(setting, panel);
    BuildWideButtons(setting, panel);
    return setting.node;
}

Node& BuildComingSoon(Node& parent) {
    // Smaller than the toast, so that its card sits inside the popup's frame.
    constexpr float kScale = 0.85f;
    Node& layer = kit::Layer(parent, "ComingSoon");
    // The scale goes on the layer because the notice's animation sets the scale of the card
    // itself. The 600 wide card shows at 510, inside the 620 wide popup.
    layer.SetScale(kScale);
    ComingSoon& notice = layer.Add<ComingSoon>();
    BuildNotice(notice.node, "coming_soon_notice", Call(notice, &ComingSoon::Close));
    return notice.node;
}

}  // namespace pup
