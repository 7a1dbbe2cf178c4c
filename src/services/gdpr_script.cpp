/*
 * Takes the player through consent in a chain of callbacks: update the consent information, load a
 * form if one is available, and show it if the status is Required. A step that fails or finds
 * nothing to do ends the chain, and the time scale is then never touched.
 */
#include "services/gdpr_script.h"

#include "data/device.h"
#include "engine/scene/world.h"
#include "platform/services/consent.h"
#include "platform/services/links.h"

namespace pup {

void GDPRScript::Started() {
    const Consent::Request request{.europeanTestDevice = Device::Get().settings.consentTestDevice};
    // The answer may come after the component has gone, so the callback holds a Ref and tests it
    // before use.
    Outside().consent.Update(request, [self = Ref(*this)](bool succeeded) {
        if (self && succeeded && Outside().consent.IsFormAvailable()) self->LoadForm();
    });
}

void GDPRScript::LoadForm() {
    Outside().consent.LoadForm([self = Ref(*this)](bool loaded) {
        if (self && loaded) self->ShowFormIfRequired();
    });
}

void GDPRScript::ShowFormIfRequired() {
    if (Outside().consent.GetStatus() != Consent::Status::Required) return;
    Outside().consent.ShowForm({.termsOfService = Call(*this, &GDPRScript::BtnTermsOfService),
                                .privacyPolicy = Call(*this, &GDPRScript::BtnPrivacyPolicy)},
                               [] { World::Get().timeScale = 1; });
    World::Get().timeScale = 0;
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses the links once they pass to the form

// The terms are part of the privacy page.
void GDPRScript::BtnTermsOfService() {
    BtnPrivacyPolicy();
}

void GDPRScript::BtnPrivacyPolicy() {
    Outside().links.Open(Device::Get().settings.privacyPolicyPage);
}

}  // namespace pup
