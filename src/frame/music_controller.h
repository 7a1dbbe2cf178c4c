// The sound service: music, button sounds and other effects by clip index. It also marks every press on the screen.
#pragma once

#include <string>

#include "data/sounds.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pup {

class AudioSource;

class MusicController : public Component {
public:
    static inline Ref<MusicController> musicIns;

    Template handTouch;  // the tap mark: its top node has a TouchingScreen

    // With `play` false these stop the source instead. An index outside the list does nothing.
    void PlayMusic(bool play, int index);
    // The same clip again overlaps; another cuts the last one off.
    void PlaySoundOther(bool play, int index);
    // Also reports the click of the selected object, with `typeBtn` after its name.
    void SoundClickButton(int indexSoundBtn, const std::string& typeBtn = "");
    void PlaySoundNonButton(int indexSoundBtn);

    // Applies the saved mute flags; it writes nothing.
    void SaveData();
    bool IsMusicMuted() const;
    bool AreEffectsMuted() const;

private:
    void Created() override;
    void Started() override { SaveData(); }
    void Update() override;

    Ref<AudioSource> musicBackGround;
    Ref<AudioSource> soundButton;
    Ref<AudioSource> soundOther;
    int indexSound = 0;  // the effect played last
};

inline MusicController& Sounds() {
    return *MusicController::musicIns;
}

}  // namespace pup
