// One reward pool: the units of one template, kept under its node. It grows when all are in use.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "frame/unit_parent.h"

namespace pup {

class ObjectPoolerHaveScript : public Component {
public:
    Template unitPooledObject;  // its top node has a UnitParent
    std::vector<Ref<UnitParent>> PooledUnit;

    void InitializeUnit(int amount);
    // The first free unit, still inactive.
    UnitParent& GetUnitPooledObject();

private:
    UnitParent& CreateUnitObjectInPool();
};

}  // namespace pup
