/*
 * Clones a template under the pool's own node and lends out the first clone that is not active, or
 * a new one if all are. Nothing is handed back: a unit is free again once its node is hidden.
 */
#include "frame/object_pooler.h"

namespace pup {

void ObjectPoolerHaveScript::InitializeUnit(int amount) {
    PooledUnit.clear();
    for (int made = 0; made < amount; ++made) CreateUnitObjectInPool();
}

// Lending marks nothing, so the caller must activate the unit before asking again, or it gets the
// same one twice.
UnitParent& ObjectPoolerHaveScript::GetUnitPooledObject() {
    for (const auto& unit : PooledUnit) {
        if (!unit->node.IsActiveInHierarchy()) return *unit;
    }
    return CreateUnitObjectInPool();
}

UnitParent& ObjectPoolerHaveScript::CreateUnitObjectInPool() {
    Node& clone = unitPooledObject.build(node);
    clone.Hide();
    clone.Wake();
    return *PooledUnit.emplace_back(clone.Get<UnitParent>());
}

}  // namespace pup
