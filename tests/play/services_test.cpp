// The data object and the outside services as the whole game wires them.
#include <gmock/gmock.h>

#include "data/content_loader.h"
#include "data/data_controller.h"
#include "data/data_param.h"
#include "data/device.h"
#include "engine/scene/template.h"
#include "platform/files.h"
#include "platform/services/links.h"
#include "play/play_test.h"

namespace pup {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using WiredServices = PlayTest;

// Raising the coins before each occasion keeps an earlier save from passing for a new one: the
// stored text has to hold 1, then 2, then 3. Quitting comes last because the other two act on a
// running game.
TEST_F(WiredServices, LosingTheFocusOpeningALinkAndQuittingEachSave) {
    Launch();
    EXPECT_FALSE(StoredSave());
    const Action occasions[] = {
        [&] { bot->Unfocus(); },
        [&] {
            Outside().links.Open("https://example.com");
            bot->Step();
        },
        [&] { Quit(); },
    };
    for (const Action& occasion : occasions) {
        const int coins = ++Save().level.playerMoney;
        occasion();
        EXPECT_THAT(StoredSave(), Optional(HasSubstr("\"playerMoney\":" + std::to_string(coins))));
    }
    Launch();
    EXPECT_EQ(Save().level.playerMoney, 3);
    EXPECT_EQ(Save().session, 2);
}

// The look is checked once without the setting, so that the later true can only come from the
// changed setting and the restart after it.
TEST_F(WiredServices, TheLookComesFromTheSettings) {
    Launch().Wait(1);
    EXPECT_FALSE(DataParam::Get().remote.xmas);
    Set("xmas=1");
    Relaunch().Wait(1);
    EXPECT_TRUE(DataParam::Get().remote.xmas);
}

// The one rule of the content check that needs the whole game.
TEST_F(WiredServices, EveryTemplateThatTheContentNamesIsRegistered) {
    Launch();
    std::vector<content::Mention> mentions;
    // Loading fills the list with the names that the content mentions; those of kinds other than
    // templates are passed over below.
    content::Load(AssetFolder(), &mentions);
    for (const auto& [kind, name, where] : mentions) {
        if (kind != content::Mention::Kind::Template) continue;
        EXPECT_TRUE(Templates::Get().Has(name)) << where << ": \"" << name << "\" is no template";
    }
}

TEST_F(WiredServices, TheBotPrintsEachEventOnce) {
    Launch().Clock().Advance(150);
    // The clock stands at 150 and the script waits 61 more, 211 in all, which is past the 180
    // seconds of three minutes. Printing takes the event off the list, so the second script has to
    // come back without it.
    EXPECT_THAT(RunScript("wait 61\nevents"), HasSubstr("threeminuteplay\n"));
    EXPECT_THAT(RunScript("events"), Not(HasSubstr("threeminuteplay")));
}

}  // namespace
}  // namespace pup
