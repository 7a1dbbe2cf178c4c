// The first analytics service: named events. Its platform also hosts the remote configuration.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pup {

class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

    virtual ~Analytics() = default;

    virtual void CheckDependencies(std::function<void(bool available)> answer) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace pup
