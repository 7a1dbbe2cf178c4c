/*
 * Plays clips by index through three audio sources, one each for music, buttons and other effects,
 * and leaves a mark wherever the screen is pressed. `Created` makes the sources for the single
 * instance, and `Started` then applies the saved mute flags to them. Clip lists are looked up anew
 * on each call.
 */
#include "frame/music_controller.h"

#include "data/data_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"
#include "frame/touching_screen.h"
#include "services/my_analytics.h"

namespace pup {
namespace {

const content::ClipLists& Clips() {
    return DataController::ins->clips;
}

// A list may have gaps: an index in one is inside the list, and silent.
bool IsInside(const content::ClipList& list, int index) {
    // The last key is the highest index: with clips at 0 and 5, index 3 is inside and 6 is not.
    return index >= 0 && !list.empty() && index <= list.rbegin()->first;
}

void PlayOneShot(AudioSource& source, const content::ClipList& list, int index) {
    if (list.contains(index)) source.PlayOneShot(list.at(index));
}

}  // namespace

void MusicController::PlayMusic(bool play, int index) {
    if (!IsInside(Clips().music, index)) return;
    // Stopping comes before the lookup, so an index in a gap silences the music that was playing.
    musicBackGround->Stop();
    if (play && Clips().music.contains(index)) musicBackGround->Play(Clips().music.at(index));
}

void MusicController::PlaySoundOther(bool play, int index) {
    if (!IsInside(Clips().other, index)) return;
    if (!play) return soundOther->Stop();
    // The index is remembered even if it falls in a gap, so such an index also cuts off the effect
    // before it.
    if (std::exchange(indexSound, index) != index) soundOther->Stop();
    PlayOneShot(*soundOther, Clips().other, index);
}

void MusicController::SoundClickButton(int indexSoundBtn, const std::string& typeBtn) {
    PlaySoundNonButton(indexSoundBtn);
    // With nothing selected the sound still plays, but no click is reported.
    if (const Node* selected = Pointer::Get().Selected()) MyAnalytics::CLICK_BUTTON(selected->name + typeBtn);
}

void MusicController::PlaySoundNonButton(int indexSoundBtn) {
    PlayOneShot(*soundButton, Clips().button, indexSoundBtn);
}

void MusicController::SaveData() {
    // The flags go to `SetMuted` as they are: true means silent, whatever their names suggest.
    musicBackGround->SetMuted(Save().boolValue.musicPlay);
    soundButton->SetMuted(Save().boolValue.SFXPlay);
    soundOther->SetMuted(Save().boolValue.SFXPlay);
}

bool MusicController::IsMusicMuted() const {
    return musicBackGround->IsMuted();
}

bool MusicController::AreEffectsMuted() const {
    // `SaveData` gives both effect sources the same flag, so one can answer for both.
    return soundButton->IsMuted();
}

void MusicController::Created() {
    // A further instance leaves here and gets no sources.
    if (!BecomeTheOne(musicIns, *this)) return;
    musicBackGround = node.AddChild("Music").Add<AudioSource>();
    soundButton = node.AddChild("Buttons").Add<AudioSource>();
    soundOther = node.AddChild("Effects").Add<AudioSource>();
    node.Wake();
}

void MusicController::Update() {
    if (!Pointer::Get().WasPressed()) return;
    auto& mark = Spawn<TouchingScreen>(handTouch, World::Get().SceneRoot());
    mark.ActiveTouching();
    mark.node.SetWorldPosition(Pointer::Get().WorldPosition());
}

}  // namespace pup
