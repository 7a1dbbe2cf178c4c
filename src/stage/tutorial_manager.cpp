/*
 * Moves the menu's highlight and shows the hand according to the hint stage in DataParam. The
 * stage advances as soon as the first hint is shown, so the next call is for the making button,
 * and is repeated from then on.
 */
#include "stage/tutorial_manager.h"

#include "data/data_param.h"
#include "engine/scene/node.h"
#include "platform/log.h"

namespace pup {
namespace {

constexpr int kMakingHint = 1;

}  // namespace

void TutorialManager::ActiveHint() {
    int& hint = DataParam::Get().activeShowHintMenu;
    if (hint == DataParam::kFirstHint) {
        PointAt(*startLiveStreamTrans);
        hint = kMakingHint;
    } else if (hint == kMakingHint && makingbtn->IsActive()) {
        PointAt(*makingbtn);
    }
}

void TutorialManager::DeActiveHint(const std::string& name) {
    LogDiagnostic("the hand hides: {}", name);
    handHint->Hide();
}

void TutorialManager::PointAt(const Node& control) {
    maskTutorial->SetWorldPosition(control.WorldPosition());
    handHint->Show();
}

}  // namespace pup
