#include "scenes/frame/desktop_screens.h"

#include <utility>

#include "engine/anim/tween.h"
#include "engine/scene/world.h"
#include "frame/music_controller.h"
#include "scenes/frame/wallpaper.h"
#include "scenes/kit/kit.h"

namespace pup {
namespace {

constexpr float kVideoSeconds = 4;

// Takes its screen away and reports the first answer it was given.
class ServiceScreen : public Component {
public:
    std::function<void(bool)> closed;
    // Without one the screen goes at once.
    Ref<Animator> animator;

    void Answer(bool yes) {
        if (answer) return;
        answer = yes;
        if (animator) {
            animator->Play(kit::kCloseState);
        } else {
            Finish();
        }
    }

    void Finish() {
        node.Destroy();
        closed(*answer);  // NOLINT(bugprone-unchecked-optional-access): the screen closes only once answered
    }

private:
    std::optional<bool> answer;
};

ServiceScreen& OpenScreen(std::string name, std::function<void(bool)> closed) {
    Node& node = kit::Overlay(World::Get().PersistentRoot(), std::move(name), kit::layer::kServiceScreens);
    node.ignoresTimeScale = true;
    ServiceScreen& screen = node.Add<ServiceScreen>();
    screen.closed = std::move(closed);
    return screen;
}

struct Question {
    std::string name;
    std::string title;
    std::string icon;
    float height;
    std::string yes;
    std::string no = "kit_cancel";
};

// Gives the panel, which has an icon at its top and the buttons "<name>No" and "<name>Yes" at its foot.
Node& Ask(const Question& question, std::function<void(bool)> closed) {
    constexpr Vec2 kAnswerSize{250, 96};
    ServiceScreen& screen = OpenScreen(question.name + "Dialog", std::move(closed));
    Node& dim = kit::Dim(screen.node);
    Node& panel = kit::Panel(screen.node, {.size = {620, question.height}, .title = question.title});
    kit::Sway(kit::Icon(panel, question.icon, {0, -150}, 140, kit::kTop).node);
    const auto addAnswer = [&](bool yes, const std::string& term) {
        kit::Button(panel,
                    {.name = question.name + (yes ? "Yes" : "No"),
                     .at = {yes ? 132 : -132, 112},
                     .anchor = kit::kBottom,
                     .size = kAnswerSize,
                     .term = term,
                     .tone = yes ? kit::Tone::Mint : kit::Tone::Berry},
                    Call(screen, &ServiceScreen::Answer, yes));
    };
    addAnswer(false, question.no);
    addAnswer(true, question.yes);
    screen.animator = kit::OpenAndClose(screen.node, panel, &dim, {}, Call(screen, &ServiceScreen::Finish));
    screen.animator->defaultState = kit::kOpenState;
    return panel;
}

// A dog dances under an arch of snacks, which hop in one after another.
void BuildVideoShow(ServiceScreen& owner) {
    Node& screen = owner.node;
    kit::Wash(screen, "Backdrop", kit::kLilac).node.Add<Blocker>();
    BuildWallpaper(screen);
    kit::Sunburst(screen, {0, -20}, 900, kit::kWhite);
    kit::Ribbon(screen, {.at = {0, 420}, .size = {560, 124}, .term = "video_title", .tone = kit::Tone::Mint});
    kit::Rig(screen, {.at = {0, -290}, .rig = "dog", .skins = {"biscuit/Full", "chef"}, .loop = "emoji_dance"});

    float delay = 0;
    for (const auto& [snack, at] : {std::pair{"hamburger", Vec2{-280, 190}}, std::pair{"tea", Vec2{-180, 296}},
                                    std::pair{"ice_cream", Vec2{180, 296}}, std::pair{"pizza", Vec2{280, 190}}}) {
        Node& spot = kit::Group(screen, {.name = "Snack", .at = at, .scale = 1.3f});
        kit::PopIn(spot, delay += 0.3f);
        owner.CallAfter("Pop", delay, [] { Sounds().PlaySoundNonButton(button::kChooseOption); });
        kit::Sway(kit::WorldSprite(spot, {.sprite = std::string("doodle/") + snack}).node, 12, 1 + delay / 4);
    }
    kit::Label(screen, {.at = {0, -410}, .size = {600, 100}, .term = "video_promise", .style = kit::kTitle.Sized(34)});
}

}  // namespace

void DesktopScreens::ShowVideoBreak(std::function<void(bool)> closed) {
    ServiceScreen& screen = OpenScreen("VideoBreak", std::move(closed));
    BuildVideoShow(screen);
    kit::Button(screen.node,
                {.name = "SkipVideo",
                 .at = {-134, -68},
                 .anchor = kit::kTopRight,
                 .size = {228, 84},
                 .term = "video_skip",
                 .icon = "skip",
                 .iconAfter = true,
                 .tone = kit::Tone::Cream},
                Call(screen, &ServiceScreen::Answer, false));

    Image& disc = kit::Picture(screen.node, {.at = {72, -68}, .anchor = kit::kTopLeft, .sprite = "ui/round_cream"});
    Text& countdown = kit::Label(disc.node, {.name = "Countdown", .at = {0, 4}, .style = kit::kClock});
    Image& progress = kit::ProgressBar(screen.node, {.at = {0, -510}, .size = {520, 44}, .tone = kit::Tone::Gold}).fill;
    const auto show = [&countdown, &progress](float elapsed) {
        countdown.text = std::to_string(std::max(1, static_cast<int>(std::ceil(kVideoSeconds - elapsed))));
        progress.fillAmount = elapsed / kVideoSeconds;
    };
    show(0);
    Animate(screen, screen.node)
        .Value(0, kVideoSeconds, kVideoSeconds, show)
        .With(Ease::Linear)
        .OnComplete(Call(screen, &ServiceScreen::Answer, true));
}

void DesktopScreens::ShowSignIn(std::function<void(bool)> closed) {
    Node& panel =
        Ask({.name = "SignIn", .title = "settings_sign_in", .icon = "profile", .height = 540, .yes = "sign_in_confirm"},
            std::move(closed));
    kit::Label(panel, {.at = {0, -20}, .size = {490, 130}, .term = "sign_in_question"});
}

void DesktopScreens::ShowShare(const std::string& text, const std::string& link, std::function<void(bool)> closed) {
    Node& panel = Ask({.name = "Share", .title = "share_title", .icon = "invite", .height = 620, .yes = "share_copy"},
                      std::move(closed));
    kit::Label(panel, {.at = {0, 56}, .size = {490, 0}, .text = text, .style = kit::kHeading}).markup = false;
    Node& well = kit::Picture(panel, {.at = {0, -52}, .size = {510, 124}, .sprite = "ui/well"}).node;
    Text& address = kit::Label(well, {.name = "Link", .size = {470, 100}, .text = link, .style = kit::kNote});
    address.markup = false;
    address.minFontSize = kit::kSmallestText;
}

void DesktopScreens::ShowConsentForm(ConsentLinks links, std::function<void(bool)> closed) {
    constexpr Vec2 kLinkSize{480, 80};
    Node& panel = Ask({.name = "Consent",
                       .title = "consent_title",
                       .icon = "privacy",
                       .height = 800,
                       .yes = "consent_accept",
                       .no = "consent_decline"},
                      std::move(closed));
    kit::Label(panel, {.at = {0, 86}, .size = {500, 180}, .term = "consent_question"});
    kit::Button(
        panel,
        {.name = "ConsentTerms", .at = {0, -64}, .size = kLinkSize, .term = "consent_terms", .tone = kit::Tone::Cream},
        std::move(links.termsOfService));
    kit::Button(panel,
                {.name = "ConsentPolicy",
                 .at = {0, -154},
                 .size = kLinkSize,
                 .term = "consent_policy",
                 .tone = kit::Tone::Cream},
                std::move(links.privacyPolicy));
}

}  // namespace pup
