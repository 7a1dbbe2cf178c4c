// The machine and its two pours. The second liquid sinks under the first and lifts it.
#pragma once

#include "data/content.h"
#include "engine/scene/node.h"

namespace pup {

class Skeleton;

class TeaPouring : public Component {
public:
    Ref<Skeleton> machineSA;

    // Pours it at the current step, in place of what was poured there before.
    void Pour(const content::MaterialTea& liquid);

private:
    void Started() override;

    Routine StartWaterMachine(Color color, float fromLevel);
    Routine RaiseFirstLiquid();
    Routine RaiseSecondLiquid();
};

}  // namespace pup
