// What reaches the screen, read back pixel by pixel. The screen is 200 pixels square, 100 to the world unit.
#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/render/batcher.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprites.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/files.h"
#include "platform/temporary_folder.h"
#include "platform/window.h"

namespace pup {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Pixel = Picture::Pixel;

constexpr int kSide = 200;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Pixel kWhitePixel{255, 255, 255, 255};

// Pictures are compared as letters: R, G, B, W(hite), '.' for the black background and '?' for anything else.
char LetterOf(Pixel pixel) {
    // The channels become a three-bit number, blue highest and red lowest, that picks the letter:
    // red alone gives 1, green 2, blue 4, all three 7. Two bright channels, as in 3 for red with
    // green, land on a '?'. Alpha is ignored.
    int bright = 0;
    for (const int channel : {pixel.b, pixel.g, pixel.r}) {
        // Values of 40 or less are dark and 215 or more bright, which forgives rounding; a blended
        // pixel falls between.
        if (channel > 40 && channel < 215) return '?';
        bright = bright << 1 | (channel > 128);
    }
    return ".RG?B??W"[bright];
}

// The middles of a grid's cells, row by row from the top.
std::string Sketch(const Picture& picture, int columns, int rows) {
    std::string sketch;
    for (int row = 0; row < rows; ++row) {
        if (row > 0) sketch += ' ';
        for (int column = 0; column < columns; ++column) {
            sketch +=
                LetterOf(picture.At((column + 0.5) * picture.width / columns, (row + 0.5) * picture.height / rows));
        }
    }
    return sketch;
}

// Red, green above; blue, white below.
Picture Quarters(int side) {
    Picture picture(side, side);
    const Pixel colors[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}}, {{0, 0, 255, 255}, kWhitePixel}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) picture.At(x, y) = colors[2 * y / side][2 * x / side];
    }
    return picture;
}

// Tests change nodes under the scene and then call Shown, which draws the world as it stands at
// that moment, so nothing else is needed between a change and its check.
class Drawing : public testing::Test {
protected:
    Drawing() {
        camera.orthographicSize = 1;
        camera.background = {0, 0, 0};
        camera.node.Wake();
    }
    // The nodes go while the renderer and window still exist; left to the members' own
    // destruction, the renderer would go before the world.
    ~Drawing() override { world.Clear(); }

    // A full-height stripe over some of the screen's four columns.
    template <class T = SpriteRenderer>
    T& Stripe(Node& parent, int firstColumn, int columns, Color color = {}, int order = 0) {
        // A column is half a unit wide and the screen starts at -1. One column from column 2 has
        // its centre at -1 + 1 + 0.25 = 0.25 and spans 0 to 0.5. The place is relative to the
        // parent, so columns match the screen only under a parent at the origin.
        T& stripe = parent.AddChild("Stripe", {-1 + 0.5f * firstColumn + 0.25f * columns, 0}).Add<T>();
        stripe.sprite = white;
        stripe.size = Vec2(0.5f * columns, 2);
        stripe.color = color;
        stripe.sortingOrder = order;
        return stripe;
    }

    template <class T>
    T& FullScreen() {
        Node& node = AddWorldCanvas(scene, "Canvas", {0, 0}, 0).AddChild("Widget");
        node.size = {kSide, kSide};
        return node.Add<T>();
    }

    std::string Shown(int columns = 4, int rows = 1) { return Sketch(renderer.CaptureScreen(), columns, rows); }

    // The order counts: members are built from the top down and destroyed in reverse, so the
    // window outlives the renderer, and the references below are taken from a world that already
    // exists.
    Window window{Window::Kind::Offscreen, {kSide, kSide}};
    Screen screen{kSide, kSide};
    World world;
    Renderer renderer;
    Node& scene = world.SceneRoot();
    Camera& camera = scene.AddChild("Camera").Add<Camera>();
    std::shared_ptr<const Sprite> white = MakeSprite(Picture(8, 8, kWhitePixel));
};

// From the bottom up: blue at 9, red and green at the group's 10 with green winning as the later
// sibling, blue at 20 in columns 2 and 3, white at 30 in column 3. The stripes at 99 would cover
// it all if a disabled component or hidden node were drawn.
TEST_F(Drawing, GoesBySortingOrderThenTreeOrderWithGroupsLendingTheirs) {
    Node& ui = scene.AddChild("Ui");
    ui.Add<DrawGroup>().sortingOrder = 10;
    Node& raised = ui.AddChild("Raised");
    raised.Add<DrawGroup>().sortingOrder = 30;
    Stripe(raised, 3, 1);
    Stripe(ui, 0, 4, kRed);
    Stripe(ui, 1, 3, kGreen);
    Stripe(scene, 2, 2, kBlue, 20);
    Stripe(scene, 0, 4, kBlue, 9);
    Stripe(scene, 0, 4, kBlue, 99).SetEnabled(false);
    Stripe(scene, 0, 4, kBlue, 99).node.Hide();
    EXPECT_EQ(Shown(), "RGBW");
    // The inner group's 30 replaces the outer 10 instead of adding to it.
    EXPECT_EQ(InheritedSortingOrder(*raised.Children()[0]), 30);
}

TEST_F(Drawing, MergesDrawCallsOnlyWhereNothingLiesBetween) {
    const auto other = MakeSprite(Picture(8, 8, kWhitePixel));
    std::vector<SpriteRenderer*> stripes;
    for (int column = 0; column < 4; ++column) {
        stripes.push_back(&Stripe(scene, column, 1, column % 2 ? kGreen : kRed));
        stripes.back()->size->x = 0.3f;
        if (column % 2) stripes.back()->sprite = other;
    }
    EXPECT_EQ(Shown(), "RGRG");
    EXPECT_EQ(renderer.Count().drawCalls, 2);

    // The third stripe now lies on the second, so it can't join the first red one without slipping
    // under the green. That leaves three calls: the first red, both greens, the moved red.
    stripes[2]->node.position = stripes[1]->node.position;
    EXPECT_EQ(Shown(), "RR.G");
    EXPECT_EQ(renderer.Count().drawCalls, 3);

    Stripe(scene, 0, 4, kBlue);
    EXPECT_EQ(Shown(), "BBBB");
    EXPECT_EQ(renderer.Count().drawCalls, 1) << "what an opaque screen hides is not drawn";
}

TEST_F(Drawing, MasksAddUpWithinTheirRangeAndScope) {
    Node& food = scene.AddChild("Food");
    auto& shown = Stripe(food, 0, 4, kRed, 5);
    auto& first = Stripe<SpriteMask>(food, 0, 1);
    auto& second = Stripe<SpriteMask>(food, 2, 1);
    auto& foreign = Stripe<SpriteMask>(scene, 3, 1);
    EXPECT_EQ(Shown(), "RRRR");
    shown.masking = Masking::Outside;
    EXPECT_EQ(Shown(), ".R..");

    // Scoped masks no longer reach the green stripe outside the group, so it shows only inside the
    // foreign mask, in column 3.
    food.Add<DrawGroup>().scopesMasks = true;
    Stripe(scene, 0, 4, kGreen, 6).masking = Masking::Inside;
    EXPECT_EQ(Shown(), ".R.G");

    foreign.SetEnabled(false);
    shown.masking = Masking::Inside;
    // A mask works on orders above its back and up to its front: a front of 5 still masks the
    // stripe at 5, while a back of 5 leaves it out, so the second mask stops counting.
    first.frontSortingOrder = 5;
    EXPECT_EQ(Shown(), "R.R.");
    second.backSortingOrder = 5;
    EXPECT_EQ(Shown(), "R...");

    Picture holed = Quarters(8);
    std::fill_n(holed.pixels.begin(), holed.pixels.size() / 2, Pixel{});
    first.sprite = MakeSprite(holed);
    EXPECT_EQ(Shown(4, 2), ".... R...");
}

// An opaque cover with a hole leaves of what lies below only the hole to be drawn, cut there by the scissor.
TEST_F(Drawing, ACoverWithAHoleShowsWhatLiesBelowThroughItAlone) {
    Stripe(scene, 0, 2, kRed);
    Stripe(scene, 2, 2, kBlue);
    Stripe(scene, 0, 4, {}, 5).masking = Masking::Outside;
    auto& hole = Stripe<SpriteMask>(scene, 2, 1);
    hole.node.position.y = 0.5f;
    hole.size->y = 1;
    EXPECT_EQ(Shown(4, 2), "WWBW WWWW");

    renderer.Draw({.origin = {50, 50}, .size = {100, 100}});
    // glReadPixels counts rows from the bottom, so 125 lies in the upper half of the viewport,
    // which spans 50 to 150, and 75 in the lower. With eight cells of 25 pixels the viewport fills
    // cells 2 to 5.
    for (const auto& [row, expected] : {std::pair{125, "??WWBW??"}, {75, "??WWWW??"}}) {
        Picture line(kSide, 1);
        glReadPixels(0, row, kSide, 1, GL_RGBA, GL_UNSIGNED_BYTE, line.pixels.data());
        EXPECT_EQ(Sketch(line, 8, 1), expected) << row;
    }

    hole.node.position.x = -0.75f;
    EXPECT_EQ(Shown(4, 2), "RWWW WWWW");
    Stripe(scene, 0, 4, {}, 6).masking = Masking::Outside;
    EXPECT_EQ(Shown(4, 2), "RWWW WWWW") << "a second cover is not cut to the hole of the first";
}

// Knowing a solid part of a mask changes nothing that shows, wherever the mask is turned, and what lies within it
// costs no draw call.
TEST_F(Drawing, WhatShowsOutsideAMaskIsLeftOutWithinItsSolidPart) {
    auto& pattern = Stripe(scene, 0, 4, {}, 1);
    pattern.sprite = MakeSprite(Quarters(16));
    pattern.tiled = true;
    pattern.masking = Masking::Outside;
    auto& within = scene.AddChild("Within").Add<SpriteRenderer>();
    within.sprite = MakeSprite(Picture(8, 8, kWhitePixel));
    within.masking = Masking::Outside;
    within.sortingOrder = 2;
    // Solid above the middle only, where it holds a circle.
    Picture upper(100, 100, kWhitePixel);
    std::fill(upper.pixels.begin() + upper.pixels.size() / 2, upper.pixels.end(), Pixel{});
    auto& mask = scene.AddChild("Mask").Add<SpriteMask>();
    mask.sprite = MakeSprite(upper);
    // Given in the sprite's pixels from its middle: 25 up is the centre of the solid half, whose
    // 50 rows leave room for the radius of 24 used below.
    mask.solidCentre = {0, 25};

    const auto drawn = [&](float radius) {
        // A radius of 0 claims no solid part, so that run gives the reference picture and call
        // count.
        mask.solidRadius = radius;
        const Picture picture = renderer.CaptureScreen();
        return std::pair(picture.pixels, renderer.Count().drawCalls);
    };
    struct Placing {
        Vec2 at;
        float rotation, scale;
        bool flipped;
    };
    for (const auto& [at, rotation, scale, flipped] : {Placing{{0, 0}, 0, 1, false},
                                                       {{0.3f, -0.2f}, 30, 1.5f, false},
                                                       {{0.7f, 0.6f}, -10, 1, false},
                                                       {{0, 0}, 0, 1, true}}) {
        mask.node.position = at;
        mask.node.rotation = rotation;
        mask.node.SetScale(scale);
        mask.flipY = flipped;
        // Keeps the small sprite on the solid centre in every placing: 25 pixels are 0.25 units,
        // moved, turned and scaled with the mask, and below its middle when flipped. At 0.08 units
        // wide the sprite fits well inside the circle of 0.24, so its call can be saved.
        within.node.position = Affine::Of(at, rotation, Vec2(scale)) * Vec2(0, flipped ? -0.25f : 0.25f);
        const auto [plain, plainCalls] = drawn(0);
        const auto [cut, cutCalls] = drawn(24);
        EXPECT_EQ(cut, plain) << at.x << " " << rotation;
        EXPECT_LT(cutCalls, plainCalls) << at.x << " " << rotation;
    }
}

TEST_F(Drawing, GroupsFadeAndClipWhatLiesBelowThem) {
    Node& view = scene.AddChild("View", {-0.5f, 0});
    view.size = {1, 2};
    auto& group = view.Add<DrawGroup>();
    group.clips = true;
    auto& content = view.AddChild("Content", {0.5f, 0}).Add<SpriteRenderer>();
    content.sprite = MakeSprite(Quarters(kSide));
    content.flipX = true;
    EXPECT_EQ(Shown(4, 2), "GG.. WW..");
    EXPECT_FALSE(IsClippedAt(content.node, {-0.1f, 0}));
    EXPECT_TRUE(IsClippedAt(content.node, {0.1f, 0}));

    // The two alphas multiply: 0.5 * 0.5 * 255 is about 64 for a white pixel on black.
    group.alpha = content.color.a = 0.5f;
    EXPECT_NEAR(renderer.CaptureScreen().At(50, 150).r, 64, 2);
}

TEST_F(Drawing, ImagesFill) {
    using enum Image::Fill;
    auto& image = FullScreen<Image>();
    image.sprite = MakeSprite(Quarters(64));
    // The turning fills start at the top. An eighth, or 45 degrees, reaches the sample 25 right
    // and 50 up from the centre, at 27 degrees, but not the one 75 right, at 56. With 0.625, or
    // 225 degrees, the sample at 207 is filled and the one at 236 is not.
    const std::tuple<Image::Fill, float, const char*> cases[] = {
        {FromLeft, 0.75f, "RRG. BBW."},      {FromRight, 0.25f, "...G ...W"},  {FromBottom, 0.5f, ".... BBWW"},
        {FromTop, 0.5f, "RRGG ...."},        {Clockwise, 0.125f, "..G. ...."}, {Clockwise, 0.625f, "..GG .BWW"},
        {Anticlockwise, 0.75f, "RR.. BBWW"}, {Clockwise, 0, ".... ...."},      {Clockwise, 1, "RRGG BBWW"}};
    for (const auto& [fill, amount, expected] : cases) {
        image.fill = fill;
        image.fillAmount = amount;
        EXPECT_EQ(Shown(4, 2), expected) << amount;
    }
}

TEST_F(Drawing, ImagesSliceTileAndKeepTheirShape) {
    auto& image = FullScreen<Image>();
    image.sprite = MakeSprite(Quarters(100));
    image.tiled = true;
    EXPECT_EQ(Shown(4, 4), "RGRG BWBW RGRG BWBW");
    // The offset counts in tiles, and whole tiles make no difference: -2.5 shifts the pattern by
    // half a tile, which swaps the columns.
    image.tileOffset = {-2.5f, 0};
    EXPECT_EQ(Shown(4, 4), "GRGR WBWB GRGR WBWB");

    image.tiled = false;
    auto bordered = std::make_shared<Sprite>(*image.sprite);
    // Borders keep their 50 pixels while the rest stretches: the left column stays 50 wide beside
    // 150, and the bottom row 50 high below 150.
    bordered->border = {.left = 50, .bottom = 50};
    image.sprite = SpritePtr(bordered);
    EXPECT_EQ(Shown(4, 4), "RGGG RGGG RGGG BWWW");
    image.fillAmount = 0.5f;
    EXPECT_EQ(Shown(4, 4), "RG.. RG.. RG.. BW..");

    image.fillAmount = 1;
    image.preserveAspect = true;
    image.node.size.y = 100;
    EXPECT_EQ(Shown(4, 4), ".... .RG. .BW. ....");

    // A stretched node takes its rectangle from its parent, here 30 square, yet the native size
    // must still come out as the sprite's 100.
    image.node.Stretch();
    image.node.Parent()->size = {30, 30};
    image.SetNativeSize();
    EXPECT_EQ(image.node.RectSize(), Vec2(100, 100));
}

TEST_F(Drawing, LiquidsMeetAtTheirLevel) {
    auto& tea = Stripe(scene, 0, 2);
    // The samples lie at 0.875, 0.625, 0.375 and 0.125 of the height, so a level of 0.8 leaves one
    // in the top colour and 0.3 leaves three.
    tea.liquid = {.topColor = kRed, .bottomColor = kBlue, .level = 0.8f};
    Stripe(scene, 2, 2).liquid = {.topColor = kGreen, .bottomColor = kGreen};
    EXPECT_EQ(Shown(2, 4), "RG BG BG BG");
    tea.liquid->level = 0.3f;
    EXPECT_EQ(Shown(2, 4), "RG RG RG BG");
}

TEST_F(Drawing, ShrunkenSpritesAverageTheirDetail) {
    Picture lines(120, 120, {0, 0, 0, 255});
    // As the width is even, every second pixel in memory makes white columns. At a third of the
    // size a screen pixel covers three of them; picking a single texel would show black or white,
    // not the mixture that '?' stands for.
    for (size_t at = 0; at < lines.pixels.size(); at += 2) lines.pixels[at] = kWhitePixel;
    auto& shrunk = scene.AddChild("Shrunk").Add<SpriteRenderer>();
    shrunk.sprite = MakeSprite(lines);
    shrunk.node.SetScale(1 / 3.0f);
    EXPECT_EQ(Sketch(renderer.Capture(98, 100, 4, 1), 4, 1), "????");
}

TEST_F(Drawing, CapturesFollowTheCameraAndSurviveAFile) {
    scene.AddChild("Quarters", {5, 0}).Add<SpriteRenderer>().sprite = MakeSprite(Quarters(kSide));
    camera.node.position.x = 5;
    // Here y counts from the bottom: the 150 rows leave out the screen's top 50, so one sampled
    // row falls in the upper quarters and two in the lower.
    const Picture photo = renderer.Capture(50, 0, 100, 150);
    EXPECT_EQ(Sketch(photo, 2, 3), "RG BW BW");

    const TemporaryFolder folder;
    photo.Save(folder.Path() / "photo.png");
    EXPECT_EQ(Picture::Load(folder.Path() / "photo.png").pixels, photo.pixels);
    EXPECT_THROW(photo.Save(folder.Path() / "missing/photo.png"), FileError);
}

TEST_F(Drawing, TheWindowShowsThePictureInItsViewportMasksAndAll) {
    Stripe(scene, 0, 4, kRed).masking = Masking::Inside;
    Stripe<SpriteMask>(scene, 0, 2);
    renderer.CaptureScreen();
    // glReadPixels reads whichever framebuffer is bound, so Draw has to leave the window's bound
    // even after a capture.
    renderer.Draw({.origin = {50, 50}, .size = {100, 100}});
    Picture row(kSide, 1);
    glReadPixels(0, 100, kSide, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.pixels.data());
    EXPECT_EQ(Sketch(row, 4, 1), "?R.?");
}

TEST_F(Drawing, TextIsAlignedColouredAndOutlined) {
    const Font font(AssetFolder() / "font.otf");
    auto& text = FullScreen<Text>();
    text.text = "<color=#FF0000>I</color>";
    text.fontSize = 150;
    EXPECT_EQ(Shown(5), "..R..");
    text.align = Text::Align::Right;
    EXPECT_EQ(Shown(5), "....R");

    text.align = Text::Align::Centre;
    text.outlined = true;
    text.outlineColor = kBlue;
    // Across the middle row the outline is equally thick on both sides of the stem; down the
    // middle column it is 8 to 11 pixels above the letter and 17 to 20 below. An optional '?'
    // allows for a blended edge.
    EXPECT_THAT(Shown(kSide), testing::MatchesRegex(R"(\.+\??B{12,15}\??R+\??B{12,15}\??\.+)"));
    EXPECT_THAT(Shown(1, kSide), testing::MatchesRegex(R"((\. )+(\? )?(B ){8,11}(\? )?(R )+(\? )?(B ){17,20}[?. ]+)"));
    // The outline is still switched on and must vanish with the letter's alpha.
    text.text = "<color=#00000000>I</color>";
    EXPECT_EQ(Shown(5), ".....");
}

class Pages : public Drawing {
protected:
    // Only page.png is written, though the index lists two pages. The sprite "right" takes that
    // page's right half, green over white, and its bounds put it on the left half of the screen.
    Pages() {
        Quarters(16).Save(folder.Path() / "page.png");
        WriteFileSafely(folder.Path() / "sprites.json", R"({
            "pages": [{"file": "page.png", "size": [16, 16]}, {"file": "lost.png", "size": [16, 16]}],
            "sprites": {"right": {"page": 0, "texels": [8, 0, 8, 16], "bounds": [-100, -100, 0, 100]},
                        "lost": {"page": 1, "texels": [0, 0, 8, 8], "bounds": [0, 0, 8, 8]}}})");
    }

    TemporaryFolder folder;
};

TEST_F(Pages, LoadOnlyWhenDrawnAndNameWhatIsMissing) {
    const Sprites sprites(folder.Path());
    auto& shown = scene.AddChild("Shown").Add<SpriteRenderer>();
    shown.sprite = FindSprite("right");
    renderer.Preload(scene);
    EXPECT_EQ(renderer.Count().textureBytes, 0u);
    EXPECT_EQ(Shown(2, 2), "G. W.");
    EXPECT_GT(renderer.Count().textureBytes, 0u);

    EXPECT_THAT([] { FindSprite("bone"); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr("sprites.json"), HasSubstr("bone"))));
    // The index knows this sprite, so finding it succeeds; the absent page comes to light only on
    // drawing.
    shown.sprite = FindSprite("lost");
    EXPECT_THAT([&] { Shown(); }, ThrowsMessage<AssetError>(HasSubstr("lost.png")));
}

TEST_F(Pages, OfHiddenNodesAreFoundForPreloading) {
    const Sprites sprites(folder.Path());
    auto& hidden = scene.AddChild("Hidden", {50, 0}).Add<SpriteRenderer>();
    hidden.sprite = FindSprite("right");
    hidden.node.Hide();
    EXPECT_THAT(Batcher().TexturesOf(scene), testing::ElementsAre(hidden.sprite->texture.get()));
}

TEST_F(Pages, AMalformedIndexNamesTheSprite) {
    WriteFileSafely(folder.Path() / "sprites.json", R"({"pages": [], "sprites": {"bone": {"page": 3}}})");
    EXPECT_THAT([&] { Sprites sprites(folder.Path()); }, ThrowsMessage<AssetError>(HasSubstr("bone")));
}

TEST_F(Drawing, TextureMemoryStaysWithinItsBudget) {
    // Four squares of 64 pixels at four bytes a pixel, plus the third that a full mipmap chain
    // adds: 87381 bytes. Three quarters of it is 65535, just above the 65532 of three such
    // textures, so the check after the loop asks for a fourth.
    constexpr size_t kRoomForFour = 4 * 64 * 64 * 4 * 4 / 3;
    TextureCache cache(kRoomForFour);
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (int frame = 0; frame < 20; ++frame) {
        // The vector keeps all twenty sprites alive, so the budget holds only if textures are
        // dropped while their sprites still exist. Once it is cleared, one EndFrame must free the
        // rest.
        cache.Bind(*sprites.emplace_back(MakeSprite(Quarters(64)))->texture);
        cache.EndFrame();
        EXPECT_LE(cache.Bytes(), kRoomForFour);
    }
    EXPECT_GT(cache.Bytes(), kRoomForFour * 3 / 4);
    sprites.clear();
    cache.EndFrame();
    EXPECT_EQ(cache.Bytes(), 0u);
}

TEST(Canvas, CoversTheMainCamerasViewAtEveryMatch) {
    const Screen screen(1080, 2400);
    World world;
    auto& canvas = world.PersistentRoot().AddChild("Canvas").Add<Canvas>();
    auto& camera = world.SceneRoot().AddChild("Camera", {3, 1}).Add<Camera>();
    camera.orthographicSize = 7.6f;
    camera.node.Wake();
    // Match 0 holds the width at 720: 1080 / 720 = 1.5, and 2400 / 1.5 = 1600. Match 1 holds the
    // height at 1280: 2400 / 1280 = 1.875, and 1080 / 1.875 = 576.
    for (const auto& [match, size] : {std::pair{0.0f, Vec2(720, 1600)}, {1.0f, Vec2(576, 1280)}}) {
        canvas.SetMatch(match);
        EXPECT_LT(Distance(canvas.node.RectSize(), size), 0.01f);
        const Vec2 corner = canvas.node.WorldTransform() * canvas.node.LocalRect().max;
        EXPECT_LT(Distance(View::Main().WorldToScreen(corner), screen.Size()), 0.01f);
        EXPECT_LT(Distance(View::Main().ScreenToWorld(screen.Size()), corner), 0.001f);
    }
    // The canvas hangs under the persistent root and outlives the scene and its camera. Without a
    // camera, Fit centres it on the origin at 100 canvas units to the world unit.
    world.ReplaceSceneRoot("Next");
    canvas.Fit();
    EXPECT_EQ(canvas.node.WorldPosition(), Vec2(0, 0));
    EXPECT_NEAR(canvas.node.scale.y, 0.01f, 1e-6f);
    world.Clear();
}

}  // namespace
}  // namespace pup
