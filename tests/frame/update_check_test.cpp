#include "fakes/small_game.h"
#include "frame/check_update_game.h"
#include "frame/scene_names.h"

namespace pup {
namespace {

using UpdateCheck = SmallGame;

TEST_F(UpdateCheck, EveryAnswerLeadsToTheLogoAndAnUpdateIsOfferedFirst) {
    using enum AppUpdate::Availability;
    for (const auto answer : {None, CheckFailed, Available}) {
        Restart();
        Scenes scenes;
        scenes.Register(scene::kLogo, [](Node&) {});
        outside.updateAvailability = answer;
        world->SceneRoot().Add<CheckUpdateGame>();
        RunFrames(2);
        scenes.ActivateDueScene();
        EXPECT_EQ(InScene(scene::kLogo), answer != Available);
        RunFrames(1);
        scenes.ActivateDueScene();
        EXPECT_TRUE(InScene(scene::kLogo));
    }
}

}  // namespace
}  // namespace pup
