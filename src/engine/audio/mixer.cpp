/*
 * Plays one streamed tune and overlapping effects through SDL_mixer, and marks each with its owner
 * so that Stop and SetLoudness can pick out that owner's sounds. Effects are decoded once and kept
 * until the mixer is destroyed, while a tune is loaded for each play and freed by StopTune. A
 * channel keeps its owner mark after its effect ends, until the next effect there overwrites it.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <utility>

#include "engine/scene/asset_error.h"
#include "platform/log.h"
#include "platform/quiet_libraries.h"

namespace pup {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

int MixerVolume(float loudness) {
    // A loudness of 0.5 gives 64, as SDL_mixer's full volume is 128.
    return static_cast<int>(std::clamp(loudness, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    // Without a sound card, the system's sound library complains at length.
    const QuietLibraries quiet;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
        Mix_AllocateChannels(kChannels);
        return std::unique_ptr<Mixer>(new Mixer);
    }
    LogDiagnostic("no sound: {}", SDL_GetError());
    // Only a start that succeeded is undone, and the error is read before shutting down could
    // replace it.
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::~Mixer() {
    StopTune();
    // Playback ends before its data is freed, and both before the device closes.
    Mix_HaltChannel(kEveryChannel);
    for (const auto& [file, chunk] : effects) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::PlayTune(Owner owner, const std::filesystem::path& file, bool loop, float loudness) {
    // The old tune goes first, so a file that fails to load leaves no tune and no owner.
    StopTune();
    tune = Mix_LoadMUS(file.c_str());
    if (!tune) throw AssetError(file, Mix_GetError());
    tuneOwner = owner;
    Mix_VolumeMusic(MixerVolume(loudness));
    // Here the number counts plays, so 1 is once; for Mix_PlayChannel it counts repeats, so once
    // is 0.
    Mix_PlayMusic(tune, loop ? kForever : 1);
    // A pause outlasts the tune it began with: a tune started meanwhile waits for
    // PauseTune(false).
    if (tunePaused) Mix_PauseMusic();
}

void Mixer::PlayEffect(Owner owner, const std::filesystem::path& file, float loudness) {
    Mix_Chunk* chunk = Effect(file);
    int channel = Mix_GroupAvailable(kEveryChannel);
    // With every channel busy, the effect that started longest ago is cut off.
    if (channel < 0) channel = Mix_GroupOldest(kEveryChannel);
    if (channel < 0) return;
    channelOwners[channel] = owner;
    Mix_Volume(channel, MixerVolume(loudness));
    Mix_PlayChannel(channel, chunk, 0);
}

void Mixer::Stop(Owner owner) {
    if (tuneOwner == owner) StopTune();
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channelOwners[channel] == owner) Mix_HaltChannel(channel);
    }
}

void Mixer::SetLoudness(Owner owner, float loudness) {
    if (tuneOwner == owner) Mix_VolumeMusic(MixerVolume(loudness));
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channelOwners[channel] == owner) Mix_Volume(channel, MixerVolume(loudness));
    }
}

void Mixer::PauseTune(bool pause) {
    tunePaused = pause;
    tunePaused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

Mix_Chunk* Mixer::Effect(const std::filesystem::path& file) {
    // A new file gets a null entry, which stays null if loading fails, so the next request tries
    // again.
    Mix_Chunk*& chunk = effects[file];
    // The mixer would leave the file's stream open when it cannot read it, so the stream is ours to close.
    if (SDL_RWops* stream = chunk ? nullptr : SDL_RWFromFile(file.c_str(), "rb")) {
        chunk = Mix_LoadWAV_RW(stream, 0);
        SDL_RWclose(stream);
    }
    if (!chunk) throw AssetError(file, Mix_GetError());
    return chunk;
}

void Mixer::StopTune() {
    Mix_HaltMusic();
    Mix_FreeMusic(std::exchange(tune, nullptr));
    tuneOwner = nullptr;
}

}  // namespace pup
