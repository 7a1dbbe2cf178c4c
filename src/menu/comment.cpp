/*
 * Runs a bubble's trip as one routine: ActiveMe puts it at the panel with a random line, and Hop
 * carries it from point to point. SetUp must come first, since everything but DisableMe reads the
 * panel.
 */
#include "menu/comment.h"

#include <array>

#include "data/data_controller.h"
#include "data/sounds.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/random.h"
#include "engine/text/localize.h"
#include "frame/music_controller.h"
#include "frame/text_need_translate.h"
#include "menu/comment_panel.h"

namespace pup {
namespace {

constexpr std::array kArrivalSounds{button::kClose, button::kPickUp};
constexpr float kLingerSeconds = 0.7f;

}  // namespace

void Comment::SetUp(CommentPanel& owner, int place) {
    panel = owner;
    index = place;
}

void Comment::ActiveMe() {
    comment->localize->SetTerm(RandomPick(panel->comments));
    node.SetWorldPosition(panel->node.WorldPosition());
    // An earlier trip may have shrunk it to 0.
    node.SetScale(1);
    node.Show();
    Start(Hop());
}

void Comment::DisableMe() {
    KillTweens(node);
    node.Hide();
}

Routine Comment::Hop() {
    const float speed = panel->speed;
    const Animate bubble(*this, node);
    for (size_t currentPos = 0; currentPos < maxPos; ++currentPos) {
        // At speed 0.7, place 2 waits 2.8 seconds before its first hop and 0.7 before later ones.
        // Each place adds one hop and one rest, so a bubble leaves as the one before starts its
        // second hop.
        const float delay = currentPos == 0 ? static_cast<float>(index) * speed * 2 : speed;
        co_await bubble.MoveTo(panel->points.at(currentPos)->WorldPosition(), speed)
            .After(delay)
            .With(Ease::InOutQuint);
        if (!std::exchange(moving, true)) Sounds().PlaySoundNonButton(DataController::ins->GetRandom(kArrivalSounds));
    }
    if (!disableAfterDone) co_return;
    co_await bubble.ScaleTo(0, speed).After(kLingerSeconds);
    node.Hide();
}

}  // namespace pup
