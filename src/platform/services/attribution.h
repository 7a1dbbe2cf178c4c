// The attribution service: events identified by a token, and advert revenue.
#pragma once

#include <functional>
#include <string>

namespace pup {

class Attribution {
public:
    // Carries a single parameter with its value beside the token.
    struct Event {
        std::string token;
        std::string parameter;
        std::string value;
    };

    // The amount in revenue is counted in the currency named beside it.
    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string unit;
        std::string placement;
    };

    virtual ~Attribution() = default;

    // The result comes through the callback, which the desktop form posts to the AnswerQueue, so
    // callers cannot count on it before this returns.
    virtual void IsEnabled(std::function<void(bool enabled)> answer) = 0;
    virtual void TrackEvent(const Event& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace pup
