// Until the UI kit can draw these screens, each is declined at once.
#include "scenes/frame/desktop_screens.h"

namespace pup {

void DesktopScreens::ShowVideoBreak(std::function<void(bool)> closed) {
    closed(false);
}

void DesktopScreens::ShowSignIn(std::function<void(bool)> closed) {
    closed(false);
}

void DesktopScreens::ShowShare(const std::string&, const std::string&, std::function<void(bool)> closed) {
    closed(false);
}

void DesktopScreens::ShowConsentForm(ConsentLinks, std::function<void(bool)> closed) {
    closed(false);
}

}  // namespace pup
