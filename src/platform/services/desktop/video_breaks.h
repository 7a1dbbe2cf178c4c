// Rewarded videos on a desktop: a short break of the game's own, which pauses it and earns nobody anything.
#pragma once

#include "platform/services/ad_mediation.h"
#include "platform/services/answer_queue.h"
#include "platform/services/desktop/host.h"

namespace pup::desktop {

class VideoBreaks final : public AdMediation {
public:
    VideoBreaks(AnswerQueue& answers, const Host& host, bool offered)
        : answers(answers), host(host), offered(offered) {}

    std::string Name() const override { return "pupcast_break"; }

    // Nothing is collected or fetched, so there is nothing for these to govern.
    void SetConsent(bool) override {}
    void SetMetaData(const std::string&, const std::string&) override {}
    void ValidateIntegration() override {}
    void TrackNetworkState(bool) override {}
    void OnApplicationPause(bool) override {}

    void Init(const std::string& appKey, Listener& newListener) override;
    void LoadRewardedVideo() override { loaded = offered && listener && !showing; }
    bool IsRewardedVideoAvailable() const override { return loaded; }
    void ShowRewardedVideo() override;

private:
    void Close(bool watchedToEnd);

    AnswerQueue& answers;
    const Host& host;
    const bool offered;
    Listener* listener = nullptr;
    bool loaded = false;
    bool showing = false;
};

}  // namespace pup::desktop
