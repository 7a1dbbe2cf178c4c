/*
 * Makes the tea step by step, reading the current step and the chosen option from the stage's
 * controller. `MakeTea` alternates `FinishStep`, which brings Next up, with a tap on Next.
 * `DoTeaStep` carries out a single step and also serves callers that choose the option themselves.
 */
#include "bot/plays/tea.h"

#include "bot/bot.h"
#include "bot/plays/options.h"
#include "stage/game_controller.h"
#include "stage/tea_step.h"

namespace pup {
namespace {

constexpr float kSwingReach = 1.4f;
constexpr float kSwingSeconds = 0.15f;

bool IsNextShown() {
    return Controller().nextBtn->IsActive();
}

void Shake(Bot& bot) {
    if (IsNextShown()) return;
    bot.Press(Controller().bobaTea);
    float reach = kSwingReach;
    bot.RepeatUntil("the tea to be shaken", IsNextShown, [&] {
        // The sign flips before each move, so the finger swings to x = -1.4, then 1.4, and so on
        // until Next shows.
        bot.Move(Target::WorldPoint({reach = -reach, 0}), kSwingSeconds);
    });
    bot.Release();
}

// A pour or a drop that is under way ends by itself.
void FinishStep(Bot& bot) {
    const GameController& controller = Controller();
    if (controller.currentStep == tea_step::kShaking) return Shake(bot);
    bot.WaitUntil("the options or Next", [] { return AreOptionsOpen() || IsNextShown(); });
    // In a step without buttons, a number that is set means something was already dropped. It gets
    // two seconds to bring Next up before an option is chosen again.
    const bool isDropped = !controller.isButton && controller.number != GameController::kNone;
    if (isDropped && bot.TryWaitUntil(IsNextShown, 2)) return;

    const int option = ObtainWantedOption(bot);
    // A button step whose wanted option is already chosen needs no second tap.
    if (!controller.isButton || controller.number != option) DoTeaStep(bot, option);
}

}  // namespace

void DoTeaStep(Bot& bot, int option) {
    if (Controller().currentStep == tea_step::kShaking) return Shake(bot);
    const Node& cell = ReachOption(bot, option);
    if (Controller().isButton) {
        bot.Tap(cell);
    } else {
        bot.Drag(cell, "DropZone");
    }
    bot.WaitUntil("Next to show", IsNextShown);
}

void MakeTea(Bot& bot) {
    const GameController& controller = Controller();
    while (controller.IsMakingTea() && controller.currentStep < tea_step::kFinished) {
        FinishStep(bot);
        bot.Tap(controller.nextBtn);
    }
    bot.WaitUntil("the tea's display", [&] { return !controller.IsMakingTea(); });
}

}  // namespace pup
