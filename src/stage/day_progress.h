// What a paid stream adds up to: a step of every mission and of the level's bar, perhaps a level-up, and the ways
// back to the menu.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pup {

class Image;
class Text;

class DayProgress : public Component {
public:
    static constexpr char kLevelUpTemplate[] = "Prefabs/levelUpPanel";

    static inline Ref<DayProgress> instance;

    DayProgress() { instance = this; }

    Ref<Node> levelUpPanel;  // holds the bar, and the panel of a level-up
    Ref<Node> profile;       // the dog's badge with the bar on it
    Ref<Image> dayCount;
    Ref<Text> dayCountTXT;
    Ref<Node> playBTN;  // the ways on, when no level-up follows

    // The stream is over: writes at once all that it brings, which what follows its claim only shows.
    void Record();
    // The stream's coins have landed.
    void ActiveLevelCount();
    // The bar has opened.
    void IncresingDayCount();

    void BackToMenuBTN(const std::string& sceneName);
    void StraightToMissionMenuBtn();
    void StraightToDecorMenuBtn();

private:
    bool IsHighestLevel() const;
    int Requirement() const;
    float ShareOfLevel(int progress) const;
    void ShowCount(int progress);
    void LevelUpChecking();

    bool isRecorded = false;
    int levelIndex = 0;     // the level that this stream counted towards
    int scaleDayCount = 0;  // the progress with this stream
};

}  // namespace pup
