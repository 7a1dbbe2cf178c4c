// The consent-form service.
#pragma once

#include <functional>
#include <string>

#include "platform/services/service_screens.h"

namespace pup {

class Consent {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };

    struct Request {
        bool underAgeOfConsent = false;
        std::string europeanTestDevice;  // this device is treated as if it were in the European Economic Area
    };

    virtual ~Consent() = default;

    virtual void Update(const Request& request, std::function<void(bool succeeded)> answer) = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(std::function<void(bool loaded)> answer) = 0;
    virtual Status GetStatus() const = 0;
    // `closed` also comes when the form could not be shown.
    virtual void ShowForm(ServiceScreens::ConsentLinks links, std::function<void()> closed) = 0;
};

}  // namespace pup
