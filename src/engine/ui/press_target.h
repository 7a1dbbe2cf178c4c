// Something that a press can land on: a widget or a collider.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"
#include "engine/scene/signal.h"

namespace pup {

class PressTarget : public Component {
public:
    // A press landed here. It comes before that frame's `Update`.
    Signal<> pressed;

    // Whether it keeps a press from what lies behind it, given that its node is active.
    virtual bool CatchesPresses() const = 0;
    // Whether a press that lands here does anything.
    virtual bool AnswersPresses() const = 0;
    virtual bool Covers(Vec2 worldPoint) const = 0;
    virtual Rect WorldBounds() const = 0;
    // The sorting order of the picture that it stands for.
    virtual int PressOrder() const = 0;
};

}  // namespace pup
