// The screens that the desktop forms of the outside services put up. On a phone the system would draw them.
#pragma once

#include <functional>
#include <string>

namespace pup {

// Each screen lies over everything, blocks what is under it, outlives a scene change and moves on unscaled time, since
// the game may be paused. It takes itself away and calls `closed` exactly once. Pausing, focus, the clipboard and the
// browser are the service's business, not the screen's.
class ServiceScreens {
public:
    struct ConsentLinks {
        std::function<void()> termsOfService;
        std::function<void()> privacyPolicy;
    };

    virtual ~ServiceScreens() = default;

    // A break of about four seconds with a countdown and a skip button.
    virtual void ShowVideoBreak(std::function<void(bool watchedToEnd)> closed) = 0;
    // Confirm or cancel a profile on this device.
    virtual void ShowSignIn(std::function<void(bool confirmed)> closed) = 0;
    // The invitation's text and link, with a copy and a cancel button.
    virtual void ShowShare(const std::string& text, const std::string& link,
                           std::function<void(bool copyChosen)> closed) = 0;
    // Two link buttons, which leave the form open, and an accept and a decline button.
    virtual void ShowConsentForm(ConsentLinks links, std::function<void(bool accepted)> closed) = 0;
};

}  // namespace pup
