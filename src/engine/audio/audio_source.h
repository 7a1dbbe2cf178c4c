// A voice that can be muted and stopped apart from the others. It falls silent when it is disabled.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pup {

class AudioSource : public Component {
public:
    bool loop = true;

    // Starts a tune from its beginning. Only one tune plays at a time, whichever source it comes from.
    void Play(const std::string& tune);
    // Plays an effect once, over whatever else is playing.
    void PlayOneShot(const std::string& effect);
    // Ends this source's tune and effects.
    void Stop();
    // The tune last started, until it is stopped.
    const std::string& Tune() const { return currentTune; }

    // A muted source plays on unheard.
    void SetMuted(bool mute);
    bool IsMuted() const { return muted; }
    // From 0 to 1.
    void SetVolume(float level);

protected:
    void Disabled() override { Stop(); }

private:
    float Loudness() const { return muted ? 0 : volume; }
    void ApplyLoudness();

    std::string currentTune;
    bool muted = false;
    float volume = 1;
};

}  // namespace pup
