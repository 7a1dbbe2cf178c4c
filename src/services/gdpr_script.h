// The consent step. It runs when its node is first switched on, and holds the game's time still while the form shows.
#pragma once

#include "engine/scene/component.h"

namespace pup {

class GDPRScript : public Component {
public:
    void BtnTermsOfService();
    void BtnPrivacyPolicy();

private:
    void Started() override;

    void LoadForm();
    void ShowFormIfRequired();
};

}  // namespace pup
