#include "scenes/frame/cover.h"

#include "engine/render/draw_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprites.h"
#include "frame/loading_panel.h"
#include "scenes/frame/wallpaper.h"
#include "scenes/kit/kit.h"

namespace pup {
namespace {

constexpr float kIrisSeconds = 0.6f;
// The pad of the paw then clears the corners of the tallest screen.
constexpr float kIrisOpen = 12;

// Goes once it has been hidden, so that later scenes do not keep its textures ready.
class ShownOnce : public Component {
protected:
    void Disabled() override {
        CallAfter("Destroy", 0, [this] { node.Destroy(); });
    }
};

std::vector<const Sprite*> BothLooks(const std::string& name) {
    return {FindSprite(name + "_normal"), FindSprite(name + "_christmas")};
}

// The cover scales it to the launch's camera; the spare size serves the canvas and the cameras of other scenes.
SpriteRenderer& BuildBackdrop(Node& parent, std::string sprite) {
    return kit::WorldSprite(kit::Group(parent, {.scale = 1.2f}), {.name = "Backdrop", .sprite = std::move(sprite)});
}

void BuildLaunchPicture(LoadingPanel& cover, Node& screen) {
    constexpr float kTableEdge = -190;
    Node& picture = kit::Layer(screen, "LaunchPicture");
    cover.BGLogo = picture;
    cover.BGLogoSP = BuildBackdrop(picture, "launch/sky_normal");
    cover.animBGLogo = kit::Rig(picture, {.rig = "launch_backdrop", .skins = {"1"}, .loop = "animation"});
    cover.Logo = kit::WorldSprite(picture, {.name = "Logo", .at = {0, 340}, .sprite = "launch/logo_normal"});
    kit::Pulse(cover.Logo->node, 0.03f, 1.4f);
    cover.chanchoSP =
        kit::WorldSprite(picture, {.name = "Table", .at = {0, kTableEdge}, .sprite = "launch/table_normal"});

    Node& dogs = picture.AddChild("Dogs").Add<ShownOnce>().node;
    const auto dog = [&](const std::string& breed, Vec2 at, float scale, std::string loop) {
        kit::Rig(dogs, {.at = at, .rig = "dog", .skins = {breed + "/Full"}, .loop = std::move(loop), .scale = scale});
    };
    dog("mochi", {-226, kTableEdge}, 0.5f, "emoji_starry");
    dog("pepper", {226, kTableEdge}, 0.5f, "emoji_lickLips");
    dog("biscuit", {0, kTableEdge - 26}, 0.76f, "emoji_delighted");
    kit::Label(picture,
               {.at = {0, -556}, .size = {620, 0}, .term = "launch_tagline", .style = kit::kHeading.In(kit::kBerry)});

    cover.bgLogospLst = BothLooks("launch/sky");
    cover.chanchospLst = BothLooks("launch/table");
    cover.logoLst = BothLooks("launch/logo");
}

// Gives the group of its figures.
Node& BuildCurtain(LoadingPanel& cover, Node& screen) {
    Node& curtain = kit::Layer(screen, "Curtain");
    curtain.Hide();
    cover.BG = curtain;
    cover.BGSP = BuildBackdrop(curtain, "cover/backdrop");
    BuildWallpaper(curtain);
    Node& figures = kit::Group(curtain, {.name = "Figures"});
    kit::PopIn(figures, kIrisSeconds * 0.9f);
    for (const auto& [vessel, loop] :
         {std::pair{"teacup", "emoji_dance"}, std::pair{"bowl", "emoji_slurp"}, std::pair{"parcel", "emoji_love"}}) {
        Skeleton& figure =
            kit::Rig(figures, {.at = {0, -40}, .rig = "dog", .skins = {"1"}, .loop = loop, .scale = 0.74f});
        kit::WorldSprite(figure.node, {.at = {0, 14}, .sprite = std::string("cover/") + vessel});
        kit::Sway(figure.node, 2.5f, 1.2f);
        cover.animDog.push_back(figure);
    }
    kit::Bob(
        kit::Label(figures, {.at = {0, -330}, .size = {600, 0}, .term = "cover_loading", .style = kit::kTitle}).node,
        10, 0.8f);
    return figures;
}

// Everything built so far shows only outside the iris.
void BuildIris(LoadingPanel& cover, Node& screen, Node& figures) {
    for (Drawable* drawable : screen.GetAllBelow<Drawable>()) drawable->masking = Masking::Outside;
    screen.Get<DrawGroup>()->scopesMasks = true;
    Node& iris = kit::Group(screen, {.name = "Iris", .scale = 0});
    SpriteMask& mask = iris.Add<SpriteMask>();
    mask.sprite = FindSprite("cover/iris");
    mask.solidCentre = kIrisSolidCentre;
    mask.solidRadius = kIrisSolidRadius;
    kit::WorldSprite(iris, {.name = "Rim", .sprite = "cover/iris_rim"});
    cover.Mask = iris;

    cover.anim = cover.node.Add<Animator>();
    cover.anim->AddState("MaskIn", kIrisSeconds)
        .Track(iris, Channel::Scale, {{0, kIrisOpen, Ease::OutCubic}, {0.38f, 0.9f, Ease::InBack}, {kIrisSeconds, 0}})
        .Track(iris, Channel::Rotation, {{0, 25, Ease::OutQuad}, {kIrisSeconds, -10}})
        .AtEnd(Call(cover, &LoadingPanel::EventEndMaskIn));
    cover.anim->AddState("MaskOut", kIrisSeconds)
        .Track(figures, Channel::Scale, {{0, 1, Ease::InQuad}, {0.12f, 0}})
        .Track(iris, Channel::Scale,
               {{0.06f, 0, Ease::OutBack}, {0.26f, 0.9f, Ease::InCubic}, {kIrisSeconds, kIrisOpen}})
        .Track(iris, Channel::Rotation, {{0, 10, Ease::InQuad}, {kIrisSeconds, -25}})
        .AtEnd(Call(cover, &LoadingPanel::EventEndMaskOut));
}

}  // namespace

LoadingPanel& BuildCover(Node& parent) {
    LoadingPanel& cover = parent.AddChild("Cover").Add<LoadingPanel>();
    Node& screen = kit::Overlay(cover.node, "Screen", kit::layer::kCover);
    kit::Blocker(screen);
    BuildLaunchPicture(cover, screen);
    Node& figures = BuildCurtain(cover, screen);
    BuildIris(cover, screen, figures);
    return cover;
}

}  // namespace pup
