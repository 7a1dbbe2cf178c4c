/*
 * Steps through the story's pictures. TellingWithPicture sets showPicture and the animation's end
 * clears it, so the button cannot skip a picture, while FirstAfterEvent clears it early. Animation
 * events walk through the cues on a counter of their own. Once the last picture has finished, the
 * same button closes the story.
 */
#include "menu/story_telling.h"

#include "engine/anim/skeleton.h"
#include "engine/ui/button.h"
#include "frame/loading_panel.h"
#include "frame/music_controller.h"
#include "frame/text_need_translate.h"
#include "services/my_analytics.h"

namespace pup {
namespace {

// From this picture on, the first two captions make room for the third.
constexpr int kClosingPicture = 4;

}  // namespace

void StoryTelling::Created() {
    storyGP->completed.Connect(*this, [this](const std::string&) { showPicture = false; });
    storyGP->event.Connect(*this, [this](const std::string&, const std::string&) { EventFunc(); });
}

bool StoryTelling::HasPictureLeft() const {
    // kEnded needs its own test: as -1 it would pass the comparison and index before the first
    // mark.
    return storyIndex != kEnded && storyIndex < std::ssize(storyMarks);
}

void StoryTelling::TellingWithPicture() {
    if (showPicture || !HasPictureLeft()) return;

    Sounds().SoundClickButton(button::kClose);
    storyGP->Play(storyMarks[storyIndex]);
    MyAnalytics::CHECKSTEP_TUTORIAL("_storymenu_" + std::to_string(storyIndex));
    if (storyIndex >= kClosingPicture) {
        textStorys[0]->node.Hide();
        textStorys[1]->node.Hide();
    }
    showPicture = true;
    // Listeners get the number of the picture just begun, while storyIndex is already one further:
    // 0 and 1 for the first.
    pictureBegan.Emit(storyIndex++);
}

void StoryTelling::NextPictureBTN(Button* pressed) {
    if (HasPictureLeft()) {
        TellingWithPicture();
    } else if (!showPicture) {
        DeactiveStoryBTN(pressed);
    }
}

void StoryTelling::DeactiveStoryBTN(Button* pressed) {
    if (storyIndex == kEnded) return;

    Sounds().SoundClickButton(button::kConfirm);
    pressed->SetEnabled(false);
    storyIndex = kEnded;
    Cover().OpenMe("");
}

void StoryTelling::FirstAfterEvent() {
    if (storyIndex == kEnded) return;

    showPicture = false;
    TellingWithPicture();
}

void StoryTelling::EventFunc() {
    // Events beyond the last cue do nothing.
    if (eventCount >= storyIndexs.size()) return;

    const Cue& cue = storyIndexs[eventCount++];
    if (cue.sound != kNoClip) Sounds().PlaySoundOther(true, cue.sound);
    if (cue.term.empty()) return;

    // Counts only cues with a term, so a cue of sound alone uses up no caption.
    TextNeedTranslate& caption = *textStorys.at(captionsShown++);
    caption.localize->SetTerm(cue.term);
    caption.node.Show();
}

}  // namespace pup
