/*
 * Leads on to the logo scene with or without an update: no update and a failed check go there at
 * once, and an available one goes there when its flow returns, whatever came of it.
 */
#include "frame/check_update_game.h"

#include "data/device.h"
#include "frame/scene_names.h"
#include "platform/log.h"
#include "platform/services/app_update.h"

namespace pup {

void CheckUpdateGame::CheckForUpdate() {
    Outside().update.Check([self = Ref<CheckUpdateGame>(this)](AppUpdate::Availability answer) {
        // The answer may come after this component has gone.
        if (!self) return;
        if (answer == AppUpdate::Availability::Available) return self->StartImmediateUpdate();
        LogDiagnostic("{}", answer == AppUpdate::Availability::None ? "no update" : "the update check failed");
        Scenes::Get().Load(scene::kLogo);
    });
}

void CheckUpdateGame::StartImmediateUpdate() {
    LogDiagnostic("an update is available");
    constexpr bool kAllowAssetPackDeletion = true;
    Outside().update.StartImmediateUpdate(kAllowAssetPackDeletion, [self = Ref<CheckUpdateGame>(this)] {
        LogDiagnostic("the update flow returned");
        if (self) Scenes::Get().Load(scene::kLogo);
    });
}

}  // namespace pup
