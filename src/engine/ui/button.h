// Fires when a press on it is let go over it. `SetEnabled(false)` makes it deaf, though it still blocks.
#pragma once

#include "engine/ui/widget.h"

namespace pup {

class Button : public Widget {
public:
    // Follows every `pressed`, however the press ends: let go anywhere, turned into a scroll, or the button disabled.
    Signal<> released;
    Signal<> clicked;

    bool IsHeld() const { return held; }
    bool AnswersPresses() const override { return IsRunning(); }

protected:
    void PressBegan() override;
    void PressEnded(bool isClick) override;
    void Disabled() override { PressEnded(false); }

private:
    bool held = false;
};

}  // namespace pup
