// The bubble tea from the first cup to its display. It swaps the cup and dresses it; the dropping, the pouring and the
// shaking are classes of their own.
#pragma once

#include "data/content.h"
#include "engine/scene/geometry.h"
#include "engine/scene/signal.h"
#include "engine/scene/template.h"
#include "stage/making.h"
#include "stage/tea_step.h"

namespace pup {

class InteracableZone;
class TeaPouring;
class TeaShaking;

class TeaMaking : public Making {
public:
    Ref<Skeleton> sa;       // the cup's front, lid, sleeve and straw
    Ref<Node> glassHolder;  // where a new cup enters from
    Ref<InteracableZone> zone;
    Ref<TeaPouring> pouring;
    Ref<TeaShaking> shaking;
    // What the pointer takes out of a cell: each has a Drag.
    Template draggedPearls;
    Template draggedTopping;

    // The finished tea has been on display for a moment.
    Signal<> displayed;

    void ApplyOption(int option) override;
    void EnterStep() override;
    void Display() override { Start(DisplayBobaTea()); }
    // Starts a drag of that option from there.
    void TakePiece(const content::MaterialTea& option, Vec2 from);

private:
    void Started() override;

    void ChooseCup(int option);
    Routine SwapCup();
    void PutOn(int option, int skinPosition, const char* animation);
    void CompleteFunc();
    void NoteSourness(int liquidStep) const;
    void Finish() const;
    Routine DisplayBobaTea();

    bool isCupMoving = false;  // the old cup is sliding out
    int comingCup = 0;
};

}  // namespace pup
