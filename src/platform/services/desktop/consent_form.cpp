/*
 * Works out the consent status from a setting and the existence of the answer file, which is
 * written once the form is answered.
 */
#include "platform/services/desktop/consent_form.h"

#include "platform/files.h"
#include "platform/log.h"

namespace pup::desktop {

void ConsentForm::Update(const Request&, std::function<void(bool)> answer) {
    std::error_code ignored;
    const bool answered = std::filesystem::exists(file, ignored);
    // What the file says does not matter here: a declined form counts as Obtained too.
    status = !required ? Status::NotRequired : answered ? Status::Obtained : Status::Required;
    answers.Post(std::bind_front(answer, true));
}

void ConsentForm::ShowForm(ServiceScreens::ConsentLinks links, std::function<void()> closed) {
    host.screens.ShowConsentForm(std::move(links), [this, closed](bool accepted) {
        Remember(accepted);
        answers.Post(closed);
    });
}

void ConsentForm::Remember(bool accepted) {
    // Set before the write, so a failed write still leaves the form answered in memory.
    status = Status::Obtained;
    try {
        WriteFileSafely(file, accepted ? "accepted\n" : "declined\n");
    } catch (const FileError& error) {
        LogError("{}", error.what());
    }
}

}  // namespace pup::desktop
