// The video break and the dialogs that stand in, on a desktop, for what a phone's system would show.
#pragma once

#include "platform/services/service_screens.h"

namespace pup {

class DesktopScreens : public ServiceScreens {
public:
    void ShowVideoBreak(std::function<void(bool watchedToEnd)> closed) override;
    void ShowSignIn(std::function<void(bool confirmed)> closed) override;
    void ShowShare(const std::string& text, const std::string& link,
                   std::function<void(bool copyChosen)> closed) override;
    void ShowConsentForm(ConsentLinks links, std::function<void(bool accepted)> closed) override;
};

}  // namespace pup
