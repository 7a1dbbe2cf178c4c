/*
 * Builds the storybook: an animated picture in a frame, a card of captions, a trail of paws and
 * two buttons. StoryTelling is the hub of it: its pictureBegan signal makes the page pop, fills a
 * paw, greys the next button and starts one sound. The skeleton's completed signal works the other
 * way, starting the loop and making the button look ready again. BuildStory must fill in the marks
 * before the trail is built, and the picture must exist before the buttons connect to it.
 */
#include "scenes/menu/story.h"

#include "engine/anim/tween.h"
#include "engine/render/draw_group.h"
#include "engine/render/sprites.h"
#include "frame/music_controller.h"
#include "menu/story_telling.h"
#include "scenes/frame/wallpaper.h"
#include "scenes/kit/kit.h"

namespace pup {
namespace {

constexpr Vec2 kPictureSize{620, 700};
constexpr Vec2 kPictureAt{0, 152};
// Counted from 0, so this is the fourth mark, "on_air".
constexpr int kFirstViewersPicture = 3;
constexpr char kLoopSuffix[] = "_loop";

void BuildPicture(StoryTelling& story, Node& book) {
    constexpr Vec2 kMount{40, 40};
    Node& page = kit::Group(book, {.name = "Page", .at = kPictureAt});
    Node& opening = kit::Group(page, {.name = "Opening", .size = kPictureSize});
    // Cuts the rig off at the edges of the 620 by 700 opening, so parts that move beyond it don't
    // show outside the page.
    opening.Add<DrawGroup>().clips = true;
    Skeleton& picture = kit::Rig(opening, {.rig = "story"});
    // Without blending, a new picture replaces the old one at once. A blend would mix the poses of
    // two unrelated scenes.
    picture.blendSeconds = 0;
    story.storyGP = picture;
    // 40 larger each way, so the frame reaches 20 beyond the opening on every side.
    kit::Picture(page, {.name = "Mount", .size = kPictureSize + kMount, .sprite = "story/frame"});
    // Places a strip of tape on each upper corner, at (-310, 350) and (310, 350), turned 40
    // degrees in opposite directions.
    for (float side : {-1.0f, 1.0f}) {
        kit::Picture(page, {.at = Vec2{side, 1} * kPictureSize / 2.0f, .sprite = "ui/tape", .rotation = -40 * side});
    }

    story.pictureBegan.Connect(page, [&page](int index) {
        // The first picture comes with the book itself, so only later ones get the little pop of a
        // turned page.
        if (index == 0) return;
        page.SetScale(0.94f);
        Animate(page).ScaleTo(1, 0.3f).With(Ease::OutBack);
    });
    // A picture that has been told stays alive until the page is turned.
    picture.completed.Connect(picture, [&picture](const std::string& animation) {
        // When "alone" ends, "alone_loop" starts. Loops may report completion too, and without the
        // suffix test the next name would be "alone_loop_loop".
        if (!animation.ends_with(kLoopSuffix)) picture.Loop(animation + kLoopSuffix);
    });
}

void BuildCaptions(StoryTelling& story, Node& book) {
    Node& card =
        kit::Picture(book, {.name = "Captions", .at = {0, -346}, .size = {660, 236}, .sprite = "ui/card_cream"}).node;
    Node& lines = kit::Column(card, {.at = {0, 4}}, 6);
    // Each caption starts hidden and pops in when it is shown. It is returned as a translatable
    // text, so StoryTelling can give it a term.
    const auto caption = [&lines](float height, kit::TextStyle style) -> TextNeedTranslate& {
        Text& label = kit::Label(lines, {.name = "Caption", .size = {580, height}, .style = style, .hidden = true});
        kit::PopIn(label.node);
        return kit::Translatable(label);
    };
    // The order is what StoryTelling indexes by. Two captions of 88 with the gap of 6 take 182 of
    // the card's 236, and the big one takes 180, so it fits by itself but not beneath both others.
    story.textStorys = {caption(88, kit::kBody.Sized(31)), caption(88, kit::kBody.Sized(31).In(kit::kBerry)),
                        caption(180, kit::kHeading.In(kit::kBerry))};
}

// A paw print for each picture, which fills in as the story reaches it.
void BuildPawTrail(StoryTelling& story, Node& book) {
    constexpr float kStride = 52;
    Node& trail =
        kit::Picture(book, {.name = "Trail", .at = {-150, 578}, .size = {300, 64}, .sprite = "ui/pill_cream"}).node;
    // Runs over storyMarks, so an empty list at this point would give no paws.
    for (int index = 0; index < std::ssize(story.storyMarks); ++index) {
        // Subtracting 2 centres exactly five paws, at -104, -52, 0, 52 and 104. With another
        // number of marks the trail would sit off centre. Odd ones are 8 higher, like alternate
        // steps.
        Image& paw = kit::Icon(trail, "paw", {kStride * (index - 2), index % 2 ? 6 : -2}, 46);
        paw.node.rotation = -80;
        paw.color = kit::kRose.WithAlpha(0.6f);
        // The index is captured by value, as the loop variable is gone when the signal arrives.
        // Only the paw just reached changes and nothing turns one back, so earlier paws stay
        // filled.
        story.pictureBegan.Connect(paw, [&paw, index](int reached) {
            if (reached == index) paw.color = kit::kBerry;
        });
    }
}

void BuildButtons(StoryTelling& story, Node& book) {
    Button& skip = kit::Button(book, {.name = "StorySkip",
                                      .at = {222, 578},
                                      .size = {220, 76},
                                      .term = "story_skip",
                                      .icon = "skip",
                                      .iconAfter = true,
                                      .tone = kit::Tone::Lilac});
    // Connected after creation, unlike most buttons, because the handler is also given the button
    // itself.
    skip.clicked.Connect(Call(story, &StoryTelling::DeactiveStoryBTN, &skip));

    Button& next = kit::Button(book, {.name = "StoryNext",
                                      .at = {0, -546},
                                      .size = {360, 112},
                                      .term = "story_next",
                                      .icon = "forward",
                                      .iconAfter = true,
                                      .tone = kit::Tone::Mint});
    next.clicked.Connect(Call(story, &StoryTelling::NextPictureBTN, &next));
    // It is grey for as long as it is refused.
    Image& face = kit::FaceOf(next);
    const Sprite* grey = FindSprite("ui/button_grey");
    // Puts the grey sprite on the face and keeps the one it had, so the button starts grey and the
    // mint face can be restored later without naming it.
    const Sprite* ready = std::exchange(face.sprite, grey);
    // Grey when a picture begins and ready when its animation completes. This changes the sprite
    // only; whether a press is accepted is up to StoryTelling. A loop that completes sets the
    // ready face again, which changes nothing.
    story.pictureBegan.Connect(face, [&face, grey](int) { face.sprite = grey; });
    story.storyGP->completed.Connect(face, [&face, ready](const std::string&) { face.sprite = ready; });
}

}  // namespace

StoryTelling& BuildStory(Node& container) {
    kit::Wash(container, "Backdrop", kit::kSky);
    BuildWallpaper(container);
    Node& book = kit::Group(container, {.name = "Storybook"});
    StoryTelling& story = book.Add<StoryTelling>();
    // Five marks, one for each picture; the paw trail takes its length from here.
    story.storyMarks = {"cooking", "alone", "idea", "on_air", "together"};
    // Six cues against five marks, so the two lists do not pair up by index. An entry may hold a
    // sound, a caption term or both.
    story.storyIndexs = {
        {.sound = effect::kStoryOpening}, {.term = "story_alone"},
        {.sound = effect::kStoryLonging}, {.term = "story_idea"},
        {.sound = effect::kStoryIdea},    {.sound = effect::kStoryHappyEnding, .term = "story_together"}};
    // The one picture that has no cue.
    story.pictureBegan.Connect([](int index) {
        if (index == kFirstViewersPicture) Sounds().PlaySoundOther(true, effect::kStoryFirstViewers);
    });
    BuildPicture(story, book);
    BuildCaptions(story, book);
    BuildPawTrail(story, book);
    BuildButtons(story, book);
    return story;
}

}  // namespace pup
