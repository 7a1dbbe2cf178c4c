// Web requests through libcurl, over https only and with certificates verified. Each runs on a thread of its own.
#pragma once

#include <thread>
#include <vector>

#include "platform/services/answer_queue.h"
#include "platform/services/web.h"

namespace pup::desktop {

class CurlWeb final : public Web {
public:
    explicit CurlWeb(AnswerQueue& answers) : answers(answers) {}

    bool IsReachable() const override;
    void Get(const std::string& address, std::function<void(Response)> answer) override;

private:
    AnswerQueue& answers;
    std::vector<std::jthread> requests;  // those still under way are given up when this goes
};

}  // namespace pup::desktop
