/*
 * Plays a rewarded break on the host's screens and tells the listener about it through the answer
 * queue.
 */
#include "platform/services/desktop/video_breaks.h"

#include "platform/log.h"

namespace pup::desktop {

void VideoBreaks::Init(const std::string& appKey, Listener& newListener) {
    LogDiagnostic("video breaks: started with the key {}", appKey);
    listener = &newListener;
    answers.Post([this] { listener->SdkInitializationCompletedEvent(); });
}

void VideoBreaks::ShowRewardedVideo() {
    if (!listener) return;
    if (!loaded) return answers.Post([this] { listener->RewardedVideoOnAdShowFailedEvent(); });
    // One load serves one showing; the next needs another LoadRewardedVideo after Close.
    loaded = false;
    showing = true;
    answers.Post([this] {
        host.takeFocus();
        host.setPaused(true);
    });
    // Posted, so that Close runs from the queue, behind the pause queued above.
    host.screens.ShowVideoBreak([this](bool watchedToEnd) { answers.Post([=, this] { Close(watchedToEnd); }); });
}

void VideoBreaks::Close(bool watchedToEnd) {
    showing = false;
    host.setPaused(false);
    // The reward is reported before the closing, and only for a break watched to its end.
    if (watchedToEnd) listener->RewardedVideoOnAdRewardedEvent();
    listener->RewardedVideoOnAdClosedEvent();
}

}  // namespace pup::desktop
