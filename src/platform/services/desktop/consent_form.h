// Consent on a desktop: not required unless a setting says so, and then asked for once. The answer is kept in the data
// folder.
#pragma once

#include "platform/services/answer_queue.h"
#include "platform/services/consent.h"
#include "platform/services/desktop/host.h"

namespace pup::desktop {

class ConsentForm final : public Consent {
public:
    ConsentForm(AnswerQueue& answers, const Host& host, bool required)
        : answers(answers), host(host), required(required), file(host.dataFolder / "consent.txt") {}

    void Update(const Request& request, std::function<void(bool)> answer) override;
    bool IsFormAvailable() const override { return required; }
    void LoadForm(std::function<void(bool)> answer) override { answers.Post(std::bind_front(answer, required)); }
    Status GetStatus() const override { return status; }
    void ShowForm(ServiceScreens::ConsentLinks links, std::function<void()> closed) override;

private:
    void Remember(bool accepted);

    AnswerQueue& answers;
    const Host& host;
    const bool required;
    const std::filesystem::path file;
    Status status = Status::Unknown;
};

}  // namespace pup::desktop
