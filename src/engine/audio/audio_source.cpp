/*
 * Turns one component's requests for tunes, effects, mute and volume into calls on the shared
 * mixer, with `this` as the owner mark that tells its sounds apart. Each call tests for a mixer
 * first, so without one the tune's name and the `played` signal still work.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

namespace pup {

void AudioSource::Play(const std::string& tune) {
    Audio& audio = Audio::Get();
    const auto& file = audio.FileOf(tune);
    if (audio.mixer) audio.mixer->PlayTune(this, file, loop, Loudness());
    currentTune = tune;
    audio.played.Emit(tune, *this);
}

void AudioSource::PlayOneShot(const std::string& effect) {
    Audio& audio = Audio::Get();
    const auto& file = audio.FileOf(effect);
    if (audio.mixer) audio.mixer->PlayEffect(this, file, Loudness());
    audio.played.Emit(effect, *this);
}

void AudioSource::Stop() {
    currentTune.clear();
    if (const auto& mixer = Audio::Get().mixer) mixer->Stop(this);
}

void AudioSource::SetMuted(bool mute) {
    muted = mute;
    ApplyLoudness();
}

void AudioSource::SetVolume(float level) {
    volume = level;
    ApplyLoudness();
}

void AudioSource::ApplyLoudness() {
    // Adjusts what is already sounding; later plays pass Loudness() themselves.
    if (const auto& mixer = Audio::Get().mixer) mixer->SetLoudness(this, Loudness());
}

}  // namespace pup
