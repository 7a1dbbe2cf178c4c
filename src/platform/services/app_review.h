// The store's in-app review service.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pup {

class AppReview {
public:
    // Names a prepared request; empty after an error.
    using Prepared = std::optional<std::string>;

    virtual ~AppReview() = default;

    virtual void RequestReviewFlow(std::function<void(Prepared)> answer) = 0;
};

}  // namespace pup
