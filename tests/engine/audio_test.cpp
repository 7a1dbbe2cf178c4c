/*
 * Plays clips through Audio and AudioSource and then asks SDL_mixer itself what is sounding, or
 * checks the error raised. SDL_AUDIODRIVER is set before an Audio is made, because SDL picks its
 * driver when audio is opened: "dummy" works without a sound card, and an unknown name leaves no
 * device. The Audio has to exist before sources play, and the fixture supplies one long clip and
 * one that cannot be decoded.
 */
#include "engine/audio/audio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/world.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/temporary_folder.h"

namespace pup {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Half a minute of 8-bit mono at 8 kHz: it cannot end while a test looks at it.
std::string LongWave() {
    constexpr uint32_t kRate = 8000;
    constexpr uint32_t kSamples = 30 * kRate;
    // Copies the number's bytes as they lie in memory, which is the order WAVE wants only on a
    // little-endian machine.
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    // The size after RIFF counts the 36 header bytes that follow it plus the samples. Two words
    // each hold a pair of 16-bit fields: PCM and one channel, then one byte per frame and 8 bits.
    // The value 0x80 is silence in unsigned 8-bit sound.
    return "RIFF" + word(36 + kSamples) + "WAVEfmt " + word(16) + word(0x00010001) + word(kRate) + word(kRate) +
           word(0x00080001) + "data" + word(kSamples) + std::string(kSamples, '\x80');
}

class Sound : public testing::Test {
protected:
    Sound() {
        WriteFileSafely(folder.Path() / "hum.wav", LongWave());
        WriteFileSafely(folder.Path() / "broken.wav", "not a clip");
    }

    Audio Open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, true);
        // The braces build the Audio directly in the caller's variable, so it need not be copied
        // or moved.
        return {folder.Path(), Audio::Output::Device};
    }

    TemporaryFolder folder;
};

TEST_F(Sound, WithoutADeviceClipsAreStillCheckedAndAnnounced) {
    Audio audio = Open("no-such-driver");
    World world;
    std::string played;
    audio.played.Connect([&](const std::string& clip, const AudioSource&) { played += clip + " "; });
    auto& source = world.SceneRoot().Add<AudioSource>();
    source.Play("hum");
    source.PlayOneShot("hum");
    EXPECT_THAT([&] { source.PlayOneShot("bark"); }, ThrowsMessage<AssetError>(HasSubstr("'bark'")));
    // The missing clip threw before it was announced, so it does not appear here.
    EXPECT_EQ(played, "hum hum ");
}

TEST_F(Sound, AMissingSoundCardLeavesStandardErrorAlone) {
    setenv("AUDIODEV", "no-such-card", true);
    testing::internal::CaptureStderr();
    // The Audio is gone again at the end of this statement. Whatever the sound library prints
    // meanwhile must not show, while the line logged afterwards must.
    Open("alsa");
    LogError("still heard");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "pupcast: still heard\n");
    unsetenv("AUDIODEV");
}

// The bot plays without a device, so nothing else decodes them.
TEST_F(Sound, TheMixerPlaysEveryBakedClip) {
    const std::filesystem::path baked = AssetFolder() / "sound";
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Audio audio(baked, Audio::Output::Device);
    World world;
    auto& source = world.SceneRoot().Add<AudioSource>();
    for (const auto& file : std::filesystem::directory_iterator(baked)) {
        // The file type decides the way of playing: .wav as a one-shot, .ogg as the tune. A clip
        // that cannot be decoded throws and ends the test.
        if (file.path().extension() == ".wav") source.PlayOneShot(file.path().stem());
        if (file.path().extension() != ".ogg") continue;
        source.Play(file.path().stem());
        EXPECT_TRUE(Mix_PlayingMusic()) << file.path();
    }
    // Fails if the folder held no .ogg file, when the loop would have checked no tune.
    EXPECT_NE(source.Tune(), "");
}

TEST_F(Sound, SourcesOverlapAndAreMutedAndStoppedApart) {
    Audio audio = Open("dummy");
    World world;
    auto& music = world.SceneRoot().Add<AudioSource>();
    auto& buttons = world.SceneRoot().Add<AudioSource>();
    auto& effects = world.SceneRoot().Add<AudioSource>();
    // Muted before it plays, whereas effects is muted while its clips are sounding; both must end
    // up silent.
    music.SetMuted(true);
    music.Play("hum");
    buttons.PlayOneShot("hum");
    effects.PlayOneShot("hum");
    effects.PlayOneShot("hum");
    effects.SetMuted(true);
    // The tune is not among the mixer's channels: the three are one button clip on channel 0 and
    // two effects after it.
    EXPECT_EQ(Mix_Playing(-1), 3);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(2, -1), 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);

    effects.Stop();
    music.SetMuted(false);
    // Stopping effects ends both of its clips and leaves the one from buttons alone.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    audio.PauseTune(true);
    EXPECT_TRUE(Mix_PausedMusic());
    // Pausing the tune must not hold up the clips on the channels.
    EXPECT_FALSE(Mix_Paused(0));
    audio.PauseTune(false);
    EXPECT_FALSE(Mix_PausedMusic());
    music.Stop();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_THAT([&] { effects.PlayOneShot("broken"); }, ThrowsMessage<AssetError>(HasSubstr("broken.wav")));
}

}  // namespace
}  // namespace pup
