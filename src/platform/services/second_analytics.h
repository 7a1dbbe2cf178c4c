// The second analytics service: custom events with text parameters, and advert events.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pup {

class SecondAnalytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~SecondAnalytics() = default;

    virtual void Initialize() = 0;
    virtual bool IsReady() const = 0;
    virtual void CustomEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void RewardedAdEvent(const std::string& location) = 0;
};

}  // namespace pup
