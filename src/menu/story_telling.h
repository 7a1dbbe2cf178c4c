// The first run's story: one animation to a picture, whose events bring on the captions and the sounds.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/sounds.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace pup {

class Button;
class Skeleton;
class TextNeedTranslate;

class StoryTelling : public Component {
public:
    static constexpr int kEnded = -1;

    // What one animation event does: it plays a sound, shows the next caption, or both.
    struct Cue {
        int sound = kNoClip;
        std::string term;
    };

    std::vector<std::string> storyMarks;  // each picture's animation
    Ref<Skeleton> storyGP;
    std::array<Ref<TextNeedTranslate>, 3> textStorys;  // the captions
    std::vector<Cue> storyIndexs;                      // by the event's number in the whole story

    int storyIndex = 0;       // the next picture
    bool showPicture = true;  // a picture is playing, and the next is refused
    Signal<int> pictureBegan;

    void TellingWithPicture();
    void NextPictureBTN(Button* pressed);
    void DeactiveStoryBTN(Button* pressed);
    // Goes on to the next picture without waiting for this one.
    void FirstAfterEvent();

private:
    void Created() override;
    void EventFunc();
    bool HasPictureLeft() const;

    size_t eventCount = 0;
    size_t captionsShown = 0;
};

}  // namespace pup
