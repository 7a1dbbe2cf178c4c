// The sound service's rules, heard on a mixer whose device plays to nobody.
#include "frame/music_controller.h"

#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/audio/audio.h"
#include "services/launched.h"

namespace pup {
namespace {

class SoundService : public Launched {
protected:
    static constexpr int kAnyChannel = -1;
    static constexpr int kOnlyAsk = -1;

    SoundService() {
        setenv("SDL_AUDIODRIVER", "dummy", true);
        audio.emplace(AssetFolder() / "sound", Audio::Output::Device);
        // Tunes stand in for the effects, since they cannot end while a test looks at them.
        tables.clips = {.music = {{1, "home"}}, .button = {{0, "home"}}, .other = {{1, "home"}, {3, "home"}}};
        Launch();
        world->SceneRoot().AddChild("Sounds").Add<MusicController>();
        RunFrames(1);
    }
    ~SoundService() override { world.reset(); }

    std::optional<Audio> audio;
};

TEST_F(SoundService, AnEffectOverlapsItselfAndCutsOffAnotherButNeverAButton) {
    constexpr int kButtons = 1;
    const struct {
        bool play;
        int index;
        int sounding;
    } steps[] = {{true, 1, 1}, {true, 1, 2}, {true, 4, 2}, {false, -1, 2}, {true, 3, 1}, {false, kNoClip, 0}};
    Sounds().PlaySoundNonButton(0);
    for (const auto& [play, index, sounding] : steps) {
        Sounds().PlaySoundOther(play, index);
        EXPECT_EQ(Mix_Playing(kAnyChannel), kButtons + sounding) << "after " << play << ", " << index;
    }
}

TEST_F(SoundService, MutedMusicGoesOnUnheardAndTheEffectsFlagSilencesBothOtherSources) {
    Save().boolValue.musicPlay = true;
    Sounds().SaveData();
    Sounds().PlayMusic(true, 1);
    Sounds().PlayMusic(false, 2);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(kOnlyAsk), 0);

    Sounds().PlaySoundNonButton(0);
    Sounds().PlaySoundOther(true, 1);
    Save().boolValue = {.musicPlay = false, .SFXPlay = true};
    Sounds().SaveData();
    EXPECT_GT(Mix_VolumeMusic(kOnlyAsk), 0);
    for (const int channel : {0, 1}) EXPECT_EQ(Mix_Volume(channel, kOnlyAsk), 0);

    Sounds().PlayMusic(false, kNoClip);
    EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
}  // namespace pup
