/*
 * Plays the opening story through the bot, from the launch until StartLive can be seen on the
 * menu. The fixture brings the game to the first picture. From there a tap on StoryNext counts
 * only once showPicture has gone false, so each step waits for that before it turns the page.
 */
#include <algorithm>

#include "bot/sight.h"
#include "frame/loading_panel.h"
#include "menu/menu_controller.h"
#include "menu/story_telling.h"
#include "play/play_test.h"

namespace pup {
namespace {

class Storybook : public PlayTest {
protected:
    static StoryTelling& Story() { return *Menu().story; }

    void LaunchToFirstPicture() {
        Launch().WaitUntil("the story", [] { return MenuController::menu && Story().storyIndex == 1; });
    }
};

TEST_F(Storybook, TurnsOnlyAfterEachPictureAndBringsItsCaptions) {
    struct Page {
        bool alone, idea, together;
    };
    const Page pages[] = {
        {true, false, false}, {true, false, false}, {true, true, false}, {true, true, false}, {false, false, true}};
    LaunchToFirstPicture();
    int shown = 0;
    for (const Page& page : pages) {
        SCOPED_TRACE(++shown);
        bot->Tap("StoryNext");
        // The first tap of each round comes while the picture still plays and must leave
        // storyIndex alone; the second, after the captions are checked, turns the page.
        ASSERT_EQ(Story().storyIndex, shown) << "turned while the picture played";

        bot->WaitUntil("the picture's end", [] { return !Story().showPicture; });
        EXPECT_EQ(sight::ShowsText("nobody to share"), page.alone);
        EXPECT_EQ(sight::ShowsText("Then came an idea"), page.idea);
        EXPECT_EQ(sight::ShowsText("alone again"), page.together);
        bot->Tap("StoryNext");
    }
    EXPECT_EQ(Story().storyIndex, StoryTelling::kEnded);
    EXPECT_TRUE(IsCoverShown());
    const auto isPage = [](const std::string& event) { return event.find("_storymenu_") != std::string::npos; };
    // One event for each turned page, five in all: the taps that came too early must add none.
    EXPECT_EQ(std::ranges::count_if(bot->TakeEvents(), isPage), shown);
    bot->WaitFor("StartLive");
}

TEST_F(Storybook, ItsButtonsDoNothingOnceItHasEnded) {
    LaunchToFirstPicture();
    bot->WaitUntil("the picture's end", [] { return !Story().showPicture; });
    bot->Tap("StorySkip");
    // Drops what the skip itself reported, so that the empty list below speaks only for the three
    // calls.
    bot->TakeEvents();

    // The cover keeps a finger off them, so they are called as a press would call them.
    Story().NextPictureBTN(nullptr);
    Story().DeactiveStoryBTN(nullptr);
    Story().FirstAfterEvent();
    EXPECT_EQ(Story().storyIndex, StoryTelling::kEnded);
    EXPECT_TRUE(bot->TakeEvents().empty());
    bot->WaitFor("StartLive");
}

}  // namespace
}  // namespace pup
