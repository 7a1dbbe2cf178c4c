/*
 * Builds a message card that animates in, rises and fades, then runs an action. BuildNotice puts
 * the animator on the host and moves the card below it; BuildToast wraps that in a hidden layer
 * whose PopUpMess is told when the card is gone.
 */
#include "scenes/frame/toast.h"

#include "frame/pop_up_mess.h"
#include "scenes/kit/kit.h"

namespace pup {

Text& BuildNotice(Node& host, std::string term, Action gone) {
    constexpr float kSeconds = 2.2f;
    // Leaves the last 0.3 seconds, from 1.9 to 2.2, for rising by 60 and fading out.
    constexpr float kFadeStart = kSeconds - 0.3f;
    constexpr float kHeight = 200;
    Node& card = kit::Picture(host, {.name = "Card", .size = {600, 128}, .sprite = "ui/card_gold"}).node;
    kit::Icon(card, "profile", {70, 4}, 100, kit::kLeft);
    Text& message = kit::Label(card, {.name = "Message", .at = {50, 4}, .size = {440, 96}, .term = std::move(term)});

    Animator& animator = host.Add<Animator>();
    animator.defaultState = "Show";
    animator.AddState(animator.defaultState, kSeconds)
        .Track(card, Channel::Scale, {{0, 0.4f, Ease::OutBack}, {0.3f, 1}})
        .Track(card, Channel::Y, {{kFadeStart, kHeight, Ease::InQuad}, {kSeconds, kHeight + 60}})
        .Track(card, Channel::Opacity, {{kFadeStart, 1}, {kSeconds, 0}})
        .AtEnd(std::move(gone));
    return message;
}

PopUpMess& BuildToast(Node& parent) {
    PopUpMess& toast = kit::Layer(parent, "Toast", kit::layer::kToast).Add<PopUpMess>();
    toast.node.Hide();
    toast.desText = kit::Translatable(BuildNotice(toast.node, "", Call(toast, &PopUpMess::CloseMe)));
    return toast;
}

}  // namespace pup
