/*
 * Logs a line and plays the bird's call as a non-button sound.
 */
#include "frame/bird_tut_manager.h"

#include "frame/music_controller.h"
#include "platform/log.h"

namespace pup {

void BirdTutManager::OnEventEndAnim() {
    LogDiagnostic("the bird calls");
    Sounds().PlaySoundNonButton(button::kBirdCall);
}

}  // namespace pup
