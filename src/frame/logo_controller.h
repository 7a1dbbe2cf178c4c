// A logo screen that shuffles its logo's skin while it holds the next scene back. The launch does without it.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pup {

class Skeleton;

class LogoController : public Component {
public:
    Ref<Skeleton> logoSG;  // has the animation "animation" and the skins "1" to "3"
    std::string sceneName;

    void LogoAnim() { Start(ChangeBoba()); }

private:
    void Started() override;

    Routine LoadScene();
    Routine ChangeBoba();
};

}  // namespace pup
