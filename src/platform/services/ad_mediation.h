// The ad-mediation service, which loads and shows rewarded videos.
#pragma once

#include <optional>
#include <string>

namespace pup {

class AdMediation {
public:
    struct Impression {
        std::string adUnit;  // the advert's format
        std::string placement;
        std::string adNetwork;
        std::string instanceName;
        std::optional<double> revenue;  // in US dollars
    };

    // Receives the service's notices.
    class Listener {
    public:
        virtual void SdkInitializationCompletedEvent() = 0;
        virtual void RewardedVideoOnAdRewardedEvent() = 0;
        virtual void RewardedVideoOnAdClosedEvent() = 0;
        virtual void RewardedVideoOnAdShowFailedEvent() = 0;
        virtual void ImpressionDataReadyEvent(const Impression& impression) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~AdMediation() = default;

    // What the revenue reports call this service.
    virtual std::string Name() const = 0;

    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void TrackNetworkState(bool track) = 0;
    // The listener must stay for as long as answers are handed out.
    virtual void Init(const std::string& appKey, Listener& listener) = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace pup
