// Web requests, and whether there is a network to make them on.
#pragma once

#include <functional>
#include <string>

namespace pup {

class Web {
public:
    struct Response {
        bool succeeded = false;
        std::string text;  // the body, or what went wrong
    };

    virtual ~Web() = default;

    virtual bool IsReachable() const = 0;
    // Blocks neither a frame nor the exit.
    virtual void Get(const std::string& address, std::function<void(Response)> answer) = 0;
};

}  // namespace pup
