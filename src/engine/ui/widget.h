// A rectangle of the UI that takes presses. It keeps them from whatever is drawn behind it, even while it is disabled.
// Pictures and texts alone take none.
#pragma once

#include <string_view>

#include "engine/ui/press_target.h"
#include "platform/input.h"

namespace pup {

class Widget : public PressTarget {
public:
    // Widens the node's rectangle on each side, for something smaller than a fingertip.
    Vec2 reach{0, 0};

    bool CatchesPresses() const override { return true; }
    bool AnswersPresses() const override { return false; }
    bool Covers(Vec2 worldPoint) const override;
    Rect WorldBounds() const override;
    int PressOrder() const override;

protected:
    friend class Pointer;

    // The pointer calls these on a widget that answers presses. Every press that began also ends.
    virtual void PressBegan() {}
    virtual void PressEnded(bool /*isClick*/) {}

    // And these on the selected widget.
    virtual void Deselected() {}
    virtual bool WantsText() const { return false; }
    virtual void Typed(std::string_view /*typed*/) {}
    virtual void KeyPressed(Key /*key*/) {}

private:
    Rect Area() const;
};

// Swallows the presses on its rectangle while it is enabled: the backdrop of a popup, an overlay or the cover.
class Blocker : public Widget {
public:
    bool CatchesPresses() const override { return IsEnabled(); }
};

}  // namespace pup
